#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

UnlockMondrelFailureState::UnlockMondrelFailureState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::UnlockMondrelFailure, std::move(backState)) {}

MondrelPopupStatePtr newUnlockMondrelFailureState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<UnlockMondrelFailureState>(flowType, std::move(backState));
}

void UnlockMondrelFailureState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, true);
}

void UnlockMondrelFailureState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
