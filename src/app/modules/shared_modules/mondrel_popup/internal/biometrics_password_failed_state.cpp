#include "app/modules/shared_modules/mondrel_popup/internal/biometrics_password_failed_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

BiometricsPasswordFailedState::BiometricsPasswordFailedState(MondrelPopupFlowType flowType,
                                                             MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::BiometricsPasswordFailed, std::move(backState)) {}

MondrelPopupStatePtr newBiometricsPasswordFailedState(MondrelPopupFlowType flowType,
                                                      MondrelPopupStatePtr backState) {
  return std::make_shared<BiometricsPasswordFailedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr BiometricsPasswordFailedState::getNextSecondaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication) return nullptr;
  return make(T::EnterPassword, flowType());
}

void BiometricsPasswordFailedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void BiometricsPasswordFailedState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

}  // namespace velkor::mondrel_popup
