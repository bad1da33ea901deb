/*
 * Closes the PUK change after a failure. Cancel and pre-primary make the same endFlow call and
 * nothing here starts another write, so this state offers no retry of its own.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPukFailureState::ChangingMondrelPukFailureState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPukFailure, std::move(backState)) {}

// Takes backState by value and moves it on, so the pointer reaches the base class without an extra
// reference count.
MondrelPopupStatePtr newChangingMondrelPukFailureState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPukFailureState>(flowType, std::move(backState));
}

// Acts in the ChangeMondrelPuk flow alone; with another flow type the command is ignored.
void ChangingMondrelPukFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, true);
}

// Passes true even though the PUK change failed: the flag tells that the flow ran to its end, not
// that the card accepted the value.
void ChangingMondrelPukFailureState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
