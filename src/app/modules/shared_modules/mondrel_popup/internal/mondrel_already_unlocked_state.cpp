#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_already_unlocked_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelAlreadyUnlockedState::MondrelAlreadyUnlockedState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelAlreadyUnlocked, std::move(backState)) {}

MondrelPopupStatePtr newMondrelAlreadyUnlockedState(MondrelPopupFlowType flowType,
                                                    MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelAlreadyUnlockedState>(flowType, std::move(backState));
}

void MondrelAlreadyUnlockedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, false);
}

void MondrelAlreadyUnlockedState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
