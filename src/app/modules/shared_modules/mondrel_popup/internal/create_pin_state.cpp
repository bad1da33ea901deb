#include "app/modules/shared_modules/mondrel_popup/internal/create_pin_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CreatePinState::CreatePinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CreatePin, std::move(backState)) {}

MondrelPopupStatePtr newCreatePinState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState) {
  return std::make_shared<CreatePinState>(flowType, std::move(backState));
}

MondrelPopupStatePtr CreatePinState::getNextSecondaryState(MondrelPopupController& controller) {
  if (isOneOf(flowType(),
              {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase,
               F::UnlockMondrel, F::ChangeMondrelPin}) &&
      completePin(controller.getPin())) {
    return make(T::RepeatPin, flowType(), self());
  }
  return nullptr;
}

void CreatePinState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                           F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel, F::ChangeMondrelPin}))
    endFlow(controller, false);
}

void CreatePinState::executePreBackStateCommand(MondrelPopupController& controller) {
  controller.setPin("");
  controller.setPinMatch(false);
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

}  // namespace velkor::mondrel_popup
