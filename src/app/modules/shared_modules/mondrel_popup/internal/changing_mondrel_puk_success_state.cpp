#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPukSuccessState::ChangingMondrelPukSuccessState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPukSuccess, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPukSuccessState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPukSuccessState>(flowType, std::move(backState));
}

void ChangingMondrelPukSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, true);
}

void ChangingMondrelPukSuccessState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
