/*
 * Ends the PIN change after success: the cancel and pre-primary commands lead to the same endFlow
 * call, so it makes no difference which of them the user picks.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPinSuccessState::ChangingMondrelPinSuccessState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPinSuccess, std::move(backState)) {}

// Hands the state out as the base pointer type, so callers need not name the concrete class.
MondrelPopupStatePtr newChangingMondrelPinSuccessState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPinSuccessState>(flowType, std::move(backState));
}

// The constructor accepts any flow type, hence the check: in a flow other than ChangeMondrelPin
// the command does nothing.
void ChangingMondrelPinSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPin) endFlow(controller, true);
}

// Keep the flag passed here equal to the one in executeCancelCommand, or the two ways out would
// report different results.
void ChangingMondrelPinSuccessState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPin) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
