#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_rename_failure_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelRenameFailureState::MondrelRenameFailureState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelRenameFailure, std::move(backState)) {}

MondrelPopupStatePtr newMondrelRenameFailureState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelRenameFailureState>(flowType, std::move(backState));
}

void MondrelRenameFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::RenameMondrel) endFlow(controller, true);
}

void MondrelRenameFailureState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::RenameMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
