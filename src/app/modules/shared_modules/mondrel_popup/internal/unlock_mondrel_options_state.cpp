#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_options_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

UnlockMondrelOptionsState::UnlockMondrelOptionsState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::UnlockMondrelOptions, std::move(backState)) {}

MondrelPopupStatePtr newUnlockMondrelOptionsState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<UnlockMondrelOptionsState>(flowType, std::move(backState));
}

MondrelPopupStatePtr UnlockMondrelOptionsState::getNextPrimaryState(
    MondrelPopupController& /*controller*/) {
  if (flowType() != F::UnlockMondrel) return nullptr;
  return make(T::EnterSeedPhrase, flowType(), self());
}

MondrelPopupStatePtr UnlockMondrelOptionsState::getNextSecondaryState(
    MondrelPopupController& /*controller*/) {
  if (flowType() != F::UnlockMondrel) return nullptr;
  return make(T::EnterPuk, flowType(), self());
}

void UnlockMondrelOptionsState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
