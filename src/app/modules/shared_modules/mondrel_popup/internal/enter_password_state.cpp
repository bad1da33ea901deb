/*
 * Handles the password prompt of the Authentication flow; in other flows its commands do nothing.
 * The pre-primary command verifies the password and stores the result in success, and
 * getNextPrimaryState reads it afterwards, so the check has to run first. The secondary command
 * asks the keychain for the data instead.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/enter_password_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

EnterPasswordState::EnterPasswordState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterPassword, std::move(backState)) {}

MondrelPopupStatePtr newEnterPasswordState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  return std::make_shared<EnterPasswordState>(flowType, std::move(backState));
}

MondrelPopupStatePtr EnterPasswordState::getNextPrimaryState(MondrelPopupController& controller) {
  (void)controller;
  // After a correct password the flow has already been ended, so there is no next state to give.
  if (flowType() != F::Authentication || success) return nullptr;
  return make(T::WrongPassword, flowType());
}

void EnterPasswordState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

void EnterPasswordState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  success = controller.verifyPassword(controller.getPassword());
  if (success) {
    endFlow(controller, true);
    return;
  }
  // Reached on a refusal alone; the flow stays open and getNextPrimaryState leads to
  // WrongPassword.
  setFlag(controller, Flag::PasswordRejected);
}

void EnterPasswordState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  controller.tryToObtainDataFromKeychain();
}

}  // namespace velkor::mondrel_popup
