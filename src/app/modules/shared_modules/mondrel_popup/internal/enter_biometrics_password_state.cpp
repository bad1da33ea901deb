#include "app/modules/shared_modules/mondrel_popup/internal/enter_biometrics_password_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

EnterBiometricsPasswordState::EnterBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterBiometricsPassword, std::move(backState)) {}

MondrelPopupStatePtr newEnterBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState) {
  return std::make_shared<EnterBiometricsPasswordState>(flowType, std::move(backState));
}

MondrelPopupStatePtr EnterBiometricsPasswordState::getNextPrimaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication || success) return nullptr;
  return make(T::WrongBiometricsPassword, flowType());
}

void EnterBiometricsPasswordState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void EnterBiometricsPasswordState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  success = controller.verifyPassword(controller.getPassword());
  if (success) {
    controller.tryToStoreDataToKeychain(controller.getPassword());
    endFlow(controller, true);
    return;
  }
  setFlag(controller, Flag::PasswordRejected);
}

}  // namespace velkor::mondrel_popup
