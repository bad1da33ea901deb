#include "app/modules/shared_modules/mondrel_popup/internal/wrong_pin_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongPinState::WrongPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongPin, std::move(backState)) {}

MondrelPopupStatePtr newWrongPinState(MondrelPopupFlowType flowType,
                                      MondrelPopupStatePtr backState) {
  return std::make_shared<WrongPinState>(flowType, std::move(backState));
}

MondrelPopupStatePtr WrongPinState::getNextPrimaryState(MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow) ||
      (flow == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead))) {
    return make(T::FactoryResetConfirmation, flow, self());
  }
  if (flow == F::Authentication) {
    if (completePin(controller.getPin())) controller.enterMondrelPin(controller.getPin());
    return nullptr;
  }
  if (isOneOf(flow, {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                     F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode})) {
    controller.runSharedModuleFlow(F::FactoryReset, "");
  }
  return nullptr;
}

void WrongPinState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General && flowType() != F::UnlockMondrel) endFlow(controller, false);
}

void WrongPinState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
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

MondrelPopupStatePtr WrongPinState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            MondrelPopupController& controller) {
  return resolvePinAnswer(*this, true, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
