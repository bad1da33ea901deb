#include "app/modules/shared_modules/mondrel_popup/internal/copy_to_mondrel_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CopyToMondrelState::CopyToMondrelState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CopyToMondrel, std::move(backState)) {}

MondrelPopupStatePtr newCopyToMondrelState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  return std::make_shared<CopyToMondrelState>(flowType, std::move(backState));
}

MondrelPopupStatePtr CopyToMondrelState::getNextPrimaryState(
    MondrelPopupController& /*controller*/) {
  if (flowType() != F::CreateCopyOfAMondrel) return nullptr;
  return make(T::EnterSeedPhrase, flowType(), self());
}

void CopyToMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
