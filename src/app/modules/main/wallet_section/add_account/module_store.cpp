// Storing the new account, or the edited one.
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/wallet_section/add_account/module.h"
#include "app/modules/main/wallet_section/add_account/module_log.h"
#include "app/modules/main/wallet_section/add_account/text_compare.h"

namespace velkor::add_account {

using shared_models::KeyPairType;

void AddAccountModule::finalizeAction() {
  // Editing comes before the authentication test, so an edit is saved without asking for a
  // password.
  if (view_->getEditMode()) {
    doEditAccount();
    return;
  }
  if (isAuthenticationNeededForSelectedOrigin()) {
    // The store goes on from onUserAuthenticated, directly or after a derivation; nothing is
    // stored in this call.
    authenticateSelectedOrigin(AddAccountAuthenticationReason::AddingAccount);
    return;
  }
  doAddAccount();
}

void AddAccountModule::storeFailed(const std::string& words) {
  // The dialog stays, with what went wrong, so the person can try again.
  view_->setDisablePopup(false);
  // Sent after the form is enabled, so a QML handler of this signal already sees a usable dialog.
  view_->emitAccountStoreFailed(words);
}

// Starts from the selected origin and derived address, lets the pair type replace what differs,
// then stores through one of three controller calls. The dialog closes only on success.
void AddAccountModule::doAddAccount() {
  view_->setDisablePopup(true);
  const auto& origin = view_->getSelectedOrigin();
  const auto& selected = view_->getSelectedDerivedAddress();
  const std::string keypairName = origin.getName();
  // These are copies and not constant, since the private key and watch-only cases below overwrite
  // them.
  std::string address = selected.getAddress();
  std::string path = selected.getPath();
  std::string publicKey = selected.getPublicKey();
  std::string derivedFrom = origin.getDerivedFrom();
  std::string keyUid = origin.getKeyUid();
  // A key migrated to Mondrel gets no keystore file.
  bool createKeystoreFile = !origin.getMigratedToMondrel();
  // Depends on the logged-in user, not on the chosen origin as the line above does.
  bool doPasswordHashing = !global::GlobalSingleton::userProfile().getIsMondrelUser();
  const std::string name = view_->getAccountName();
  const std::string colorId = view_->getSelectedColorId();
  const std::string emoji = view_->getSelectedEmoji();
  std::string accountType;
  bool newKeypair = false;
  switch (origin.pairType()) {
    case KeyPairType::Profile:
      accountType = "generated";
      break;
    case KeyPairType::SeedImport:
      accountType = "seed";
      // A seed whose key uid is already known only gains another account; otherwise the key pair
      // is stored together with its first account.
      newKeypair = !isKeyPairAlreadyAdded(keyUid);
      break;
    case KeyPairType::PrivateKeyImport: {
      accountType = "key";
      // The generated account supplies address, public key and key uid, so whatever is in the
      // selected derived address plays no part for a private key.
      const auto& generated = controller_->getGeneratedAccount();
      address = generated.address;
      publicKey = generated.publicKey;
      keyUid = generated.keyUid;
      path = "m";
      derivedFrom.clear();
      newKeypair = !isKeyPairAlreadyAdded(keyUid);
      break;
    }
    // Unknown stands for a watch-only account: it has no keys, so path, public key and key uid are
    // cleared. newKeypair stays false, which leads to addWalletAccount below.
    case KeyPairType::Unknown:
      accountType = "watch";
      address = view_->getWatchOnlyAccAddress().getAddress();
      path.clear();
      publicKey.clear();
      keyUid.clear();
      createKeystoreFile = false;
      doPasswordHashing = false;
      // changeWatchOnlyAccountAddress leaves malformed text in the view, so the form is checked
      // here before anything is stored.
      if (!isWellFormedAddress(address)) {
        moduleLog().error("failed to store account", {{"address", selected.getAddress()}});
        storeFailed("A watched address is 0x followed by 40 hex digits.");
        return;
      }
      break;
  }
  wallet_account::WalletAccountDto record;
  record.name = name;
  record.address = address;
  record.keyUid = keyUid;
  record.path = path;
  record.colorId = colorId;
  record.publicKey = publicKey;
  record.walletType = accountType;
  record.emoji = emoji;
  std::string error;
  std::string_view failure;
  // Only a private key or seed import can have newKeypair set, so the next branch is left with
  // seeds alone.
  if (newKeypair && origin.pairType() == KeyPairType::PrivateKeyImport) {
    error = controller_->addNewPrivateKeyKeypair(controller_->getGeneratedAccount().privateKey,
                                                 doPasswordHashing, keyUid, keypairName,
                                                 derivedFrom, record);
    failure = "failed to store new private key account";
  } else if (newKeypair) {
    error = controller_->addNewSeedPhraseKeypair(
        controller_->getSeedPhrase(), doPasswordHashing, keyUid, keypairName, derivedFrom,
        {std::make_shared<wallet_account::WalletAccountDto>(record)});
    failure = "failed to store new seed phrase account";
  } else {
    error = controller_->addWalletAccount(createKeystoreFile, doPasswordHashing, name, address,
                                          path, publicKey, keyUid, accountType, colorId, emoji);
    failure = "failed to store account";
  }
  // An empty string from the controller means success.
  if (!error.empty()) {
    moduleLog().error(failure, {{"address", selected.getAddress()}});
    storeFailed("The account was not added: " + error);
    return;
  }
  // Last, because closing destroys this module and the view that origin and selected refer to.
  closeAddAccountPopup();
}

// The address only picks the account to update; name, colour and emoji are the values passed on as
// changes. Each pair type keeps that address in a different item of the view.
void AddAccountModule::doEditAccount() {
  view_->setDisablePopup(true);
  std::string address;
  switch (view_->getSelectedOrigin().pairType()) {
    case KeyPairType::Profile:
    case KeyPairType::SeedImport:
      address = view_->getSelectedDerivedAddress().getAddress();
      break;
    case KeyPairType::PrivateKeyImport:
      address = view_->getPrivateKeyAccAddress().getAddress();
      break;
    case KeyPairType::Unknown:
      address = view_->getWatchOnlyAccAddress().getAddress();
      break;
  }
  if (!controller_->updateAccount(address, view_->getAccountName(), view_->getSelectedColorId(),
                                  view_->getSelectedEmoji())) {
    storeFailed("The account's changes were not saved.");
    return;
  }
  // Nothing may follow, for the same reason as at the end of doAddAccount.
  closeAddAccountPopup();
}

}  // namespace velkor::add_account
