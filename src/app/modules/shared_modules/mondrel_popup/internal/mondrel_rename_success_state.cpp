/*
 * Ends the rename flow after the card got its new name. Cancel and pre-primary both call endFlow
 * with true, and both do nothing under another flow type.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_rename_success_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelRenameSuccessState::MondrelRenameSuccessState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelRenameSuccess, std::move(backState)) {}

MondrelPopupStatePtr newMondrelRenameSuccessState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelRenameSuccessState>(flowType, std::move(backState));
}

// Cancelling still passes true, because the rename has already happened and there is nothing left
// to call off.
void MondrelRenameSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::RenameMondrel) endFlow(controller, true);
}

// Gives the same result as cancelling, so both ways out of this state match.
void MondrelRenameSuccessState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::RenameMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
