/*
 * Feeds the keychain's answer, or the result of a user authentication, into the running popup
 * flow. The view's current step decides whether an answer is treated as a password or a PIN. A
 * password that verifies ends the flow, a PIN of the right length goes on to the card, and any
 * other answer installs a biometrics state that lets the user carry on by hand.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"

namespace velkor::mondrel_popup {

using F = MondrelPopupFlowType;
using T = MondrelPopupStateType;

namespace {

// With no step yet, or a password step, the keychain's text is the password;
// on any other step it is the card's PIN.
bool expectsPassword(const MondrelPopupStatePtr& current) {
  return current == nullptr || current->stateType() == T::EnterPassword ||
         current->stateType() == T::WrongPassword ||
         current->stateType() == T::BiometricsPasswordFailed;
}

}  // namespace

void MondrelPopupModule::keychainObtainedDataSuccess(const std::string& data) {
  if (controller_ == nullptr || view_ == nullptr) return;
  const auto controller = controller_;
  const MondrelPopupStatePtr current = view_->currentStateObj();
  if (!expectsPassword(current)) {
    // A PIN of any length other than six, such as five characters, is turned away here and never
    // reaches the card.
    if (data.size() == 6) {
      controller->setPin(data);
      controller->enterMondrelPin(data);
    } else {
      installState(createState(T::BiometricsPinInvalid, F::Authentication, nullptr));
    }
    return;
  }
  if (controller->verifyPassword(data)) {
    controller->setPassword(data);
    // Ending a flow may release this module, so nothing of it is used after this call.
    controller->terminateCurrentFlow(true);
    return;
  }
  installState(createState(T::EnterBiometricsPassword, F::Authentication, nullptr));
  // The state is installed first so that the popup opens on it. The flag keeps a popup that is
  // already running from being announced again.
  if (!authenticationPopupIsAlreadyRunning_) {
    authenticationPopupIsAlreadyRunning_ = true;
    controller->readyToDisplayPopup();
  }
}

void MondrelPopupModule::keychainObtainedDataFailure(const std::string& /*errorDescription*/,
                                                     const std::string& /*errorType*/) {
  if (controller_ == nullptr || view_ == nullptr) return;
  const auto controller = controller_;
  // With no step yet, a failure counts as a password failure and may therefore open the popup.
  if (!expectsPassword(view_->currentStateObj())) {
    installState(createState(T::BiometricsPinFailed, F::Authentication, nullptr));
    return;
  }
  installState(createState(T::BiometricsPasswordFailed, F::Authentication, nullptr));
  if (!authenticationPopupIsAlreadyRunning_) {
    authenticationPopupIsAlreadyRunning_ = true;
    controller->readyToDisplayPopup();
  }
}

void MondrelPopupModule::onUserAuthenticated(const std::string& password,
                                             const std::string& /*pin*/) {
  if (controller_ == nullptr) return;
  if (getCurrentFlowType() != F::SetupNewMondrel) return;
  // The password is stored before the secondary action, so the step it triggers can already find
  // it in the controller.
  controller_->setPassword(password);
  onSecondaryActionClicked();
}

}  // namespace velkor::mondrel_popup
