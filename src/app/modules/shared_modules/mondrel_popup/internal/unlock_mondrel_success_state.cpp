/*
 * Closes a successful unlock: the primary and the cancel action both end the flow with the same
 * completed result. In a flow other than UnlockMondrel both do nothing.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

UnlockMondrelSuccessState::UnlockMondrelSuccessState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::UnlockMondrelSuccess, std::move(backState)) {}

MondrelPopupStatePtr newUnlockMondrelSuccessState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  // Steps are held by shared pointer, so the new one is created as such and takes over the back
  // step's reference.
  return std::make_shared<UnlockMondrelSuccessState>(flowType, std::move(backState));
}

void UnlockMondrelSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, true);
}

// Runs on the pre-primary action, so the flow ends here and not through a move to a next step.
void UnlockMondrelSuccessState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
