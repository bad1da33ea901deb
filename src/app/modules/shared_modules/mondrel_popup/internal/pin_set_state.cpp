#include "app/modules/shared_modules/mondrel_popup/internal/pin_set_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PinSetState::PinSetState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::PinSet, std::move(backState)) {}

MondrelPopupStatePtr newPinSetState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState) {
  return std::make_shared<PinSetState>(flowType, std::move(backState));
}

MondrelPopupStatePtr PinSetState::getNextPrimaryState(MondrelPopupController& controller) {
  const F flow = flowType();
  switch (flow) {
    case F::SetupNewMondrel:
      if (controller.isProfileMnemonicBackedUp() || !controller.getSelectedKeyPairIsProfile()) {
        return make(T::EnterSeedPhrase, flow);
      }
      return make(T::SeedPhraseDisplay, flow);
    case F::SetupNewMondrelNewSeedPhrase:
      return make(T::SeedPhraseDisplay, flow);
    case F::SetupNewMondrelOldSeedPhrase:
      return make(T::EnterMondrelName, flow);
    case F::UnlockMondrel:
      if (controller.unlockUsingSeedPhrase() || controller.getValidPuk()) {
        return make(T::UnlockingMondrel, flow);
      }
      return make(T::WrongPuk, flow, getBackState());
    default:
      return nullptr;
  }
}

void PinSetState::executeCancelCommand(MondrelPopupController& controller) {
  if (isSetupFlow(flowType()) || flowType() == F::UnlockMondrel) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
