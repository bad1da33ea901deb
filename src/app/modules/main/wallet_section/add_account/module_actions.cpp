// The dialog's six actions and its authentication.
#include "app/modules/main/wallet_section/add_account/module.h"
#include "app/modules/main/wallet_section/add_account/module_log.h"

namespace velkor::add_account {

using shared_models::KeyPairType;

// The order is fixed: the command runs first, so that the successor is chosen from what the
// command has already changed. With no current state nothing is run.
void AddAccountModule::runForwardAction(StateCommand preCommand, StateStep next,
                                        std::string_view firstText, std::string_view secondText) {
  // Held for the whole action: the command may close the dialog, which
  // releases the wrapper and with it this state.
  const AddAccountStatePtr state = view_->currentStateObj();
  if (state == nullptr) {
    moduleLog().error("waa_cannot resolve current state");
    return;
  }
  moduleLog().debug(firstText, {{"currState", stateTypeName(state->stateType())}});
  // A copy of the shared pointer, because the member itself goes away with the module. The local
  // copy keeps the flag readable after the command has closed the dialog.
  const std::shared_ptr<bool> alive = alive_;
  AddAccountController& controller = *controller_;
  ((*state).*preCommand)(controller);
  // Past this point the controller and the view are used again, which is only possible while the
  // module exists.
  if (!*alive) return;
  AddAccountStatePtr nextState = ((*state).*next)(controller);
  // Choosing the successor is also given the controller, so the flag is tested again before view_
  // is touched. A null successor means this action does not move the dialog on.
  if (!*alive || nextState == nullptr) return;
  // Read before the move below, which leaves nextState empty; the log line still needs the type.
  const auto nextType = nextState->stateType();
  view_->setCurrentState(std::move(nextState));
  moduleLog().debug(secondText, {{"setCurrState", stateTypeName(nextType)}});
}

void AddAccountModule::onBackActionClicked() {
  const AddAccountStatePtr state = view_->currentStateObj();
  if (state == nullptr) {
    moduleLog().error("waa_cannot resolve current state");
    return;
  }
  moduleLog().debug("waa_back_action", {{"currState", stateTypeName(state->stateType())}});
  // Same guard as in runForwardAction: the back command may end the dialog, and the local copy
  // outlives the module.
  const std::shared_ptr<bool> alive = alive_;
  state->executePreBackStateCommand(*controller_);
  if (!*alive) return;
  AddAccountStatePtr back = state->getBackState();
  // A state without a predecessor stays on screen; its command has run all the same.
  if (back == nullptr) return;
  const auto backType = back->stateType();
  view_->setCurrentState(std::move(back));
  moduleLog().debug("waa_back_action - set state", {{"newCurrState", stateTypeName(backType)}});
}

void AddAccountModule::onPrimaryActionClicked() {
  runForwardAction(&AddAccountState::executePrePrimaryStateCommand,
                   &AddAccountState::getNextPrimaryState, "waa_primary_action",
                   "waa_primary_action - set state");
}

void AddAccountModule::onSecondaryActionClicked() {
  runForwardAction(&AddAccountState::executePreSecondaryStateCommand,
                   &AddAccountState::getNextSecondaryState, "waa_secondary_action",
                   "waa_secondary_action - set state");
}

void AddAccountModule::onTertiaryActionClicked() {
  runForwardAction(&AddAccountState::executePreTertiaryStateCommand,
                   &AddAccountState::getNextTertiaryState, "waa_tertiary_action",
                   "waa_tertiarry_action - set state");
}

void AddAccountModule::onQuaternaryActionClicked() {
  runForwardAction(&AddAccountState::executePreQuaternaryStateCommand,
                   &AddAccountState::getNextQuaternaryState, "waa_quaternary_action",
                   "waa_quaternary_action - set state");
}

// Needs no alive check, since nothing of the module is used once the cancel command returns. Code
// added after that call would need one.
void AddAccountModule::onCancelActionClicked() {
  const AddAccountStatePtr state = view_->currentStateObj();
  if (state == nullptr) {
    moduleLog().error("waa_cannot resolve current state");
    return;
  }
  moduleLog().debug("waa_cancel_action", {{"currState", stateTypeName(state->stateType())}});
  state->executeCancelCommand(*controller_);
}

void AddAccountModule::authenticateSelectedOrigin(AddAccountAuthenticationReason reason) {
  const auto& origin = view_->getSelectedOrigin();
  // Stored before the request, so that the reason is in place however soon onUserAuthenticated is
  // called.
  authenticationReason_ = reason;
  // Only an origin migrated to Mondrel names its own key uid; for others the request carries an
  // empty one.
  controller_->authenticateOrigin(origin.getMigratedToMondrel() ? origin.getKeyUid() : "");
}

void AddAccountModule::authenticateForEditingDerivationPath() {
  authenticateSelectedOrigin(AddAccountAuthenticationReason::EditingDerivationPath);
}

void AddAccountModule::onUserAuthenticated(const std::string& pin, const std::string& password,
                                           const std::string& keyUid) {
  // Nothing has been changed yet at this point, so the dialog stays as it was and the person can
  // start the action again.
  if (password.empty()) {
    moduleLog().info("unsuccessful authentication");
    return;
  }
  // The credentials are handed to the controller before either branch, because the derivation or
  // store started below goes through it.
  controller_->setPin(pin);
  controller_->setPassword(password);
  controller_->setAuthenticatedKeyUid(keyUid);
  // Authenticating to edit the path unlocks the field and loads addresses for the current path. It
  // does not disable the form, so the answer is shown and not stored.
  if (authenticationReason_ == AddAccountAuthenticationReason::EditingDerivationPath) {
    view_->setActionAuthenticated(true);
    fetchAddressForDerivationPath();
    return;
  }
  // Set before the derivation starts: applyDerivedAddresses goes on to doAddAccount only while
  // this flag is on.
  view_->setDisablePopup(true);
  // A private key account has no path to derive; doAddAccount takes its address from the generated
  // account.
  if (view_->getSelectedOrigin().pairType() == KeyPairType::PrivateKeyImport) {
    doAddAccount();
    return;
  }
  // The address of this path is already known: no derivation is left whose
  // result would store it.
  const auto& selected = view_->getSelectedDerivedAddress();
  // Both tests are needed. If the selected address is for path .../0/1 and the path now reads
  // .../0/2, the address is out of date and has to be derived first.
  if (!selected.getAddress().empty() && selected.getPath() == view_->getDerivationPath()) {
    doAddAccount();
    return;
  }
  fetchAddressForDerivationPath();
}

}  // namespace velkor::add_account
