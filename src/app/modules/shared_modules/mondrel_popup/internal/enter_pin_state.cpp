#include "app/modules/shared_modules/mondrel_popup/internal/enter_pin_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

EnterPinState::EnterPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterPin, std::move(backState)) {}

MondrelPopupStatePtr newEnterPinState(MondrelPopupFlowType flowType,
                                      MondrelPopupStatePtr backState) {
  return std::make_shared<EnterPinState>(flowType, std::move(backState));
}

MondrelPopupStatePtr EnterPinState::getNextPrimaryState(MondrelPopupController& controller) {
  const F flow = flowType();
  if (isOneOf(flow, {F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent}) ||
      isSetupFlow(flow) ||
      (flow == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead))) {
    return make(T::FactoryResetConfirmation, flow, self());
  }
  if (flow == F::Authentication && completePin(controller.getPin())) {
    controller.enterMondrelPin(controller.getPin());
  }
  return nullptr;
}

void EnterPinState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General && flowType() != F::UnlockMondrel) endFlow(controller, false);
}

void EnterPinState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::Authentication) {
    controller.setUsePinFromBiometrics(false);
    controller.tryToObtainDataFromKeychain();
    return;
  }
  if (isOneOf(flow, {F::FactoryReset, F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                     F::SetupNewMondrelOldSeedPhrase, F::ImportFromMondrel,
                     F::DisplayMondrelContent, F::RenameMondrel, F::ChangeMondrelPin,
                     F::ChangeMondrelPuk, F::ChangePairingCode, F::CreateCopyOfAMondrel}) &&
      completePin(controller.getPin())) {
    controller.enterMondrelPin(controller.getPin());
  }
}

MondrelPopupStatePtr EnterPinState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            MondrelPopupController& controller) {
  return resolvePinAnswer(*this, false, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
