#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_failed_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

BiometricsPinFailedState::BiometricsPinFailedState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::BiometricsPinFailed, std::move(backState)) {}

MondrelPopupStatePtr newBiometricsPinFailedState(MondrelPopupFlowType flowType,
                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<BiometricsPinFailedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr BiometricsPinFailedState::getNextSecondaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication) return nullptr;
  return make(T::EnterPin, flowType());
}

void BiometricsPinFailedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void BiometricsPinFailedState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

void BiometricsPinFailedState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.setUsePinFromBiometrics(true);
}

MondrelPopupStatePtr BiometricsPinFailedState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return nullptr;
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
