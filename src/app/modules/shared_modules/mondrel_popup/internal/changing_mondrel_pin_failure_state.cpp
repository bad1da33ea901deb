#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPinFailureState::ChangingMondrelPinFailureState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPinFailure, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPinFailureState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPinFailureState>(flowType, std::move(backState));
}

void ChangingMondrelPinFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPin) endFlow(controller, true);
}

void ChangingMondrelPinFailureState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPin) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
