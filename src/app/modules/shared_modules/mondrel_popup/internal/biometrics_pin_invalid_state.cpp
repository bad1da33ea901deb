#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_pin_invalid_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

BiometricsPinInvalidState::BiometricsPinInvalidState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::BiometricsPinInvalid, std::move(backState)) {}

MondrelPopupStatePtr newBiometricsPinInvalidState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<BiometricsPinInvalidState>(flowType, std::move(backState));
}

MondrelPopupStatePtr BiometricsPinInvalidState::getNextSecondaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication) return nullptr;
  return make(T::EnterPin, flowType());
}

void BiometricsPinInvalidState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void BiometricsPinInvalidState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

void BiometricsPinInvalidState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.setUsePinFromBiometrics(true);
  controller.setOfferToStoreUpdatedPinToKeychain(true);
}

MondrelPopupStatePtr BiometricsPinInvalidState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return nullptr;
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
