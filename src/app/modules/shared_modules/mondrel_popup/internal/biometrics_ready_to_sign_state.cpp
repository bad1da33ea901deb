#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_ready_to_sign_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

BiometricsReadyToSignState::BiometricsReadyToSignState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::BiometricsReadyToSign, std::move(backState)) {}

MondrelPopupStatePtr newBiometricsReadyToSignState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<BiometricsReadyToSignState>(flowType, std::move(backState));
}

MondrelPopupStatePtr BiometricsReadyToSignState::getNextSecondaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication) return nullptr;
  return make(T::EnterPin, flowType());
}

void BiometricsReadyToSignState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void BiometricsReadyToSignState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

void BiometricsReadyToSignState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.setUsePinFromBiometrics(true);
}

MondrelPopupStatePtr BiometricsReadyToSignState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::Authentication) return nullptr;
  if (is(responseType, rt::kEnterPin) && event.error == rc::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    if (event.pinRetries <= 0) return make(T::MaxPinRetriesReached, flow);
    const bool fromKeychain = global::GlobalSingleton::userProfile().getUsingBiometricLogin() &&
                              !controller.usePinFromBiometrics();
    return make(fromKeychain ? T::WrongKeychainPin : T::WrongPin, flow);
  }
  if (is(responseType, rt::kEnterPin) && event.error.empty()) {
    return make(T::MaxPinRetriesReached, flow);
  }
  if (is(responseType, rt::kEnterPuk) && event.error.empty() && event.pinRetries == 0 &&
      event.pukRetries > 0) {
    return make(T::MaxPinRetriesReached, flow);
  }
  if (is(responseType, rt::kFlowResult) && event.error.empty()) endFlow(controller, true);
  return nullptr;
}

}  // namespace velkor::mondrel_popup
