/*
 * Closes a copy that failed, with cancel and pre-primary both going to the same endFlow call.
 * CopyingMondrelState leads here when the second card could not be recorded in the wallet.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CopyingMondrelFailureState::CopyingMondrelFailureState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CopyingMondrelFailure, std::move(backState)) {}

// Ownership of the new state is shared through the returned pointer, and backState is moved into
// it.
MondrelPopupStatePtr newCopyingMondrelFailureState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<CopyingMondrelFailureState>(flowType, std::move(backState));
}

// Does nothing unless the flow is CreateCopyOfAMondrel.
void CopyingMondrelFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, true);
}

// Has to stay in step with executeCancelCommand: both report the flow as completed, failure or
// not.
void CopyingMondrelFailureState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
