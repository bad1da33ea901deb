#include "app/modules/shared_modules/mondrel_popup/internal/wrong_password_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongPasswordState::WrongPasswordState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongPassword, std::move(backState)) {}

MondrelPopupStatePtr newWrongPasswordState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  return std::make_shared<WrongPasswordState>(flowType, std::move(backState));
}

MondrelPopupStatePtr WrongPasswordState::getNextPrimaryState(MondrelPopupController& controller) {
  (void)controller;
  if (flowType() != F::Authentication || success) return nullptr;
  return self();
}

void WrongPasswordState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void WrongPasswordState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  clearFlag(controller, Flag::PasswordRejected);
  success = controller.verifyPassword(controller.getPassword());
  if (success) {
    endFlow(controller, true);
    return;
  }
  setFlag(controller, Flag::PasswordRejected);
}

void WrongPasswordState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

}  // namespace velkor::mondrel_popup
