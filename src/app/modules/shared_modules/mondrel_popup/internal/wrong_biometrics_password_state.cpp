#include "app/modules/shared_modules/mondrel_popup/internal/wrong_biometrics_password_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongBiometricsPasswordState::WrongBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongBiometricsPassword, std::move(backState)) {}

MondrelPopupStatePtr newWrongBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState) {
  return std::make_shared<WrongBiometricsPasswordState>(flowType, std::move(backState));
}

void WrongBiometricsPasswordState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void WrongBiometricsPasswordState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  clearFlag(controller, Flag::PasswordRejected);
  success = controller.verifyPassword(controller.getPassword());
  if (success) {
    controller.tryToStoreDataToKeychain(controller.getPassword());
    endFlow(controller, true);
    return;
  }
  setFlag(controller, Flag::PasswordRejected);
}

}  // namespace velkor::mondrel_popup
