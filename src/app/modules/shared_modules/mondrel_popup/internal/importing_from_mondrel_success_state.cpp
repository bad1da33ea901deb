#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ImportingFromMondrelSuccessState::ImportingFromMondrelSuccessState(MondrelPopupFlowType flowType,
                                                                   MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, T::ImportingFromMondrelSuccess, std::move(backState),
                             F::ImportFromMondrel) {}

MondrelPopupStatePtr newImportingFromMondrelSuccessState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState) {
  return std::make_shared<ImportingFromMondrelSuccessState>(flowType, std::move(backState));
}

void ImportingFromMondrelSuccessState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (!inOwnFlow()) return;
  controller.switchToWalletSection();
  endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
