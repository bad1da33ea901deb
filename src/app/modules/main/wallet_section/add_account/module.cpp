/*
 * Runs the dialog: it fills the view for adding or editing an account, tracks the selected key
 * pair and starts the derivation of addresses for it. Selecting an origin is the central step: it
 * clears what belonged to the previous one, suggests a free path, and then either waits for
 * authentication or fetches addresses. The view holds the selected origin, path and address, and
 * most steps read them from there, so these must be set before the steps run. One derivation runs
 * at a time, with its source, key uid and paths kept in pendingDerivation_.
 */
#include "app/modules/main/wallet_section/add_account/module.h"

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/wallet_section/add_account/internal/state_factory.h"
#include "app/modules/main/wallet_section/add_account/module_log.h"
#include "app/modules/main/wallet_section/io_interface.h"
#include "app/modules/shared/keypairs.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"

namespace velkor::add_account {

using shared_models::KeyPairItem;
using shared_models::KeyPairItemPtr;
using shared_models::KeyPairType;

namespace {

// An entry of the origin list that is no real key pair: a label takes the place of the key uid,
// and the entry is found and recognised by it.
KeyPairItemPtr pseudoEntry(std::string_view keyUid, std::string_view name = {},
                           std::string_view icon = {}) {
  auto item = KeyPairItem::newKeyPairItem(std::string(keyUid));
  item->setName(std::string(name));
  item->setIcon(std::string(icon));
  return item;
}

}  // namespace

// viewVariant_ is made from *view_, so view_ must be declared before it in the class. The view and
// the controller receive a module still under construction and must not call into it yet.
AddAccountModule::AddAccountModule(wallet_section::WalletSectionInterface& delegate,
                                   core::EventEmitter& events,
                                   mondrel::MondrelService& mondrelService,
                                   accounts::AccountsService& accountsService,
                                   wallet_account::WalletAccountService& walletAccountService)
    : delegate_(delegate),
      events_(events),
      view_(AddAccountView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<AddAccountController>(*this, events, accountsService,
                                                         walletAccountService, mondrelService)),
      walletAccountService_(walletAccountService) {}

// Covers a module deleted without an earlier dispose(); after one, this call does nothing.
AddAccountModule::~AddAccountModule() { dispose(); }

void AddAccountModule::dispose() {
  if (disposed_) return;
  // Set before the teardown, so a call that comes back here while the view or controller is being
  // disposed of returns at once.
  disposed_ = true;
  *alive_ = false;
  view_->dispose();
  viewVariant_.dispose();
  controller_->dispose();
}

std::vector<KeyPairItemPtr> AddAccountModule::buildKeyPairItems(
    bool excludePrivateKeyKeypairs) const {
  return shared::buildKeyPairsList(controller_->getKeypairs(),
                                   controller_->getAllKnownMondrelsGroupedByKeyUid(), false,
                                   excludePrivateKeyKeypairs);
}

void AddAccountModule::loadForAddingAccount(bool addingWatchOnlyAccount) {
  controller_->init();
  view_->setEditMode(false);
  view_->setCurrentState(createState(AddAccountStateType::Main, nullptr));
  // Private key pairs are left out: a new account needs an address derived from a seed phrase.
  auto items = buildKeyPairItems(true);
  // Stops before the delegate is told, so onAddAccountModuleLoaded() is not called.
  if (items.empty()) {
    moduleLog().error(
        "list of identified keypairs is empty, but it must have at least a profile keypair");
    return;
  }
  // The heading goes after the first entry, and only if something follows it. Two key pairs P and
  // K give P, existing, K and then the three entries below; P alone gives P and those three.
  if (items.size() >= 2) items.insert(items.begin() + 1, pseudoEntry(kLabelExisting));
  items.push_back(pseudoEntry(kLabelImportNew));
  items.push_back(pseudoEntry(kLabelAddNewMasterKey, {}, "objects"));
  items.push_back(pseudoEntry(kLabelAddWatchOnly, kLabelNewWatchOnlyAccount, "show"));
  view_->setDisablePopup(false);
  view_->setOriginModelItems(items);
  // Must follow setOriginModelItems(), because the origin is looked up in that model by key uid or
  // label.
  changeSelectedOrigin(addingWatchOnlyAccount ? std::string(kLabelAddWatchOnly)
                                              : items.front()->getKeyUid());
  delegate_.onAddAccountModuleLoaded();
}

void AddAccountModule::loadForEditingAccount(const std::string& address) {
  controller_->init();
  view_->setEditMode(true);
  view_->setCurrentState(createState(AddAccountStateType::Main, nullptr));
  const auto account = controller_->getWalletAccount(address);
  const auto item = DerivedAddressItem::newDerivedAddressItem(
      0, account->address, account->publicKey, account->path, true, false, true);
  view_->setDisablePopup(false);
  view_->setStoredAccountName(account->name);
  view_->setStoredSelectedColorId(account->colorId);
  view_->setStoredSelectedEmoji(account->emoji);
  view_->setAccountName(account->name);
  view_->setSelectedColorId(account->colorId);
  view_->setSelectedEmoji(account->emoji);
  // A watch-only account is shown under its pseudo entry, so no key pair is searched and no
  // derivation path is set.
  if (account->walletType == "watch") {
    view_->setSelectedOrigin(*pseudoEntry(kLabelAddWatchOnly, kLabelWatchOnlyAccount, "show"));
    view_->setWatchOnlyAccAddress(*item);
    delegate_.onAddAccountModuleLoaded();
    return;
  }
  // Private key pairs are included here, unlike when adding, since the edited account may belong
  // to one.
  const auto items = buildKeyPairItems(false);
  if (items.empty()) {
    moduleLog().error(
        "list of identified keypairs is empty, but it must have at least a profile keypair");
    return;
  }
  KeyPairItemPtr origin;
  // The origin is the first key pair that holds the address.
  for (const auto& candidate : items) {
    if (candidate->containsAccountAddress(address)) {
      origin = candidate;
      break;
    }
  }
  if (origin == nullptr || origin->getKeyUid().empty()) {
    moduleLog().error("selected address for editing is not known among identified keypairs",
                      {{"address", address}});
    return;
  }
  // The address goes to the field that fits the key pair: derived for a seed phrase, separate for
  // a private key.
  switch (origin->pairType()) {
    case KeyPairType::Profile:
    case KeyPairType::SeedImport:
      view_->setSelectedDerivedAddress(*item);
      break;
    case KeyPairType::PrivateKeyImport:
      view_->setPrivateKeyAccAddress(*item);
      break;
    case KeyPairType::Unknown:
      break;
  }
  view_->setOriginModelItems(items);
  view_->setDerivationPath(account->path);
  // Set directly and not through setItemForSelectedOrigin(), which would clear the address just
  // filled in and replace the account's path with a suggested one.
  view_->setSelectedOrigin(*origin);
  delegate_.onAddAccountModuleLoaded();
}

void AddAccountModule::changeSelectedOrigin(const std::string& keyUid) {
  setItemForSelectedOrigin(view_->originModel().findItemByKeyUid(keyUid));
}

void AddAccountModule::setItemForSelectedOrigin(const KeyPairItemPtr& item) {
  // A null item leaves the present selection untouched.
  if (item == nullptr) {
    moduleLog().error("provided item cannot be set as selected origin");
    return;
  }
  // Comes first, since the path suggestion and the authentication check below read the origin from
  // the view.
  view_->setSelectedOrigin(*item);
  // What was derived or chosen for the previous origin is not this origin's:
  // an account must never get another key pair's address.
  forgetPendingDerivation();
  view_->derivedAddressModel().reset();
  view_->setSelectedDerivedAddress(*DerivedAddressItem::newDerivedAddressItem());
  // Nothing is derived for a watch-only account; its address starts out blank, and path and
  // authentication are skipped.
  if (item->getKeyUid() == kLabelAddWatchOnly) {
    view_->setWatchOnlyAccAddress(*DerivedAddressItem::newDerivedAddressItem());
    return;
  }
  const auto [path, index] = resolveSuggestedPathForSelectedOrigin();
  (void)index;
  view_->setSuggestedDerivationPath(path);
  // The path must be in the view before the fetch, which reads it from there.
  view_->setDerivationPath(path);
  if (isAuthenticationNeededForSelectedOrigin()) {
    // The PIN and password were given for another key pair, so they are dropped, and no address is
    // fetched until the user has authenticated.
    controller_->setAuthenticatedKeyUid("");
    controller_->setPin("");
    controller_->setPassword("");
    view_->setActionAuthenticated(false);
    return;
  }
  fetchAddressForDerivationPath();
}

// Gives an upper bound for the index, not a number of free addresses. A migrated key pair with
// last used index 7 gets 7 + kMondrelAddressesWindow, cut off at kMaxAddressesToGenerate.
std::int64_t AddAccountModule::getNumOfAddressesToGenerate() const {
  const auto& origin = view_->getSelectedOrigin();
  if (!origin.getMigratedToMondrel()) return kMaxAddressesToGenerate;
  const auto keypair = controller_->getKeypairByKeyUid(origin.getKeyUid());
  const std::int64_t window = keypair != nullptr
                                  ? keypair->lastUsedDerivationIndex + kMondrelAddressesWindow
                                  : kMondrelAddressesWindow;
  return std::min(window, kMaxAddressesToGenerate);
}

// Tries indexes from the one after the last used and takes the first whose path no account of the
// key pair has. With last used index 2 and an account already at index 3, the result is index 4,
// if the limit is above 4.
std::pair<std::string, std::int64_t> AddAccountModule::resolveSuggestedPathForSelectedOrigin()
    const {
  const auto& origin = view_->getSelectedOrigin();
  const auto keypair = controller_->getKeypairByKeyUid(origin.getKeyUid());
  // A key pair that is not stored yet, such as one just entered, has no accounts, so index 0 is
  // free.
  if (keypair == nullptr) return {std::string(kDefaultPathPrefix) + "0", 0};
  const std::int64_t limit = getNumOfAddressesToGenerate();
  for (std::int64_t i = origin.getLastUsedDerivationIndex() + 1; i < limit; ++i) {
    const std::string candidate = std::string(kDefaultPathPrefix) + std::to_string(i);
    const bool taken = std::any_of(keypair->accounts.begin(), keypair->accounts.end(),
                                   [&](const auto& account) { return account->path == candidate; });
    if (!taken) return {candidate, i};
  }
  moduleLog().error("we couldn't find available path for new account");
  return {"", 0};
}

bool AddAccountModule::selectedOriginIsWatchOnly() const {
  const auto& origin = view_->getSelectedOrigin();
  return origin.pairType() == KeyPairType::Unknown && origin.getKeyUid() == kLabelAddWatchOnly;
}

// Authenticating the profile key pair also covers the other key pairs that are not migrated; a
// migrated one needs its own. With profile P authenticated, K needs nothing more, but does once it
// is migrated.
bool AddAccountModule::isAuthenticationNeededForSelectedOrigin() const {
  const auto& origin = view_->getSelectedOrigin();
  // Answering true for an unset origin keeps setItemForSelectedOrigin() from starting a
  // derivation.
  if (origin.getKeyUid().empty() && origin.pairType() == KeyPairType::Unknown) {
    moduleLog().error("selected origin is not set");
    return true;
  }
  if (selectedOriginIsWatchOnly()) return false;
  const std::string& authenticated = controller_->getAuthenticatedKeyUid();
  if (!authenticated.empty() && origin.getKeyUid() == authenticated) return false;
  if (!origin.getMigratedToMondrel() && !authenticated.empty() &&
      authenticated == global::GlobalSingleton::userProfile().getKeyUid()) {
    return false;
  }
  return true;
}

bool AddAccountModule::isKeyPairAlreadyAdded(const std::string& keyUid) const {
  return controller_->getKeypairByKeyUid(keyUid) != nullptr;
}

void AddAccountModule::fetchAddressForDerivationPath() {
  const std::string path = view_->getDerivationPath();
  const auto& current = view_->getSelectedDerivedAddress();
  // The address for this path is already there, so a repeated call costs nothing.
  if (current.getPath() == path && !current.getAddress().empty()) return;
  // A second call during a fetch is ignored. forgetPendingDerivation() clears the flag, so a
  // change of origin can start its own fetch.
  if (fetchingAddressesIsInProgress_) return;
  fetchingAddressesIsInProgress_ = true;
  view_->setScanningForActivityIsOngoing(false);
  view_->derivedAddressModel().reset();
  view_->setSelectedDerivedAddress(*DerivedAddressItem::newDerivedAddressItem());
  const auto& origin = view_->getSelectedOrigin();
  std::vector<std::string> paths;
  // A path ending in a slash asks for a range. With a bound of 3, "m/0/" and an account already at
  // "m/0/1", the paths are "m/0/0" and "m/0/2".
  if (path.ends_with('/')) {
    for (std::int64_t i = 0; i < getNumOfAddressesToGenerate(); ++i) {
      std::string candidate = path + std::to_string(i);
      if (!origin.containsAccountPath(candidate)) paths.push_back(std::move(candidate));
    }
  } else {
    paths.push_back(path);
  }
  // The progress flag is already set at this point, so this exit goes through derivationFailed(),
  // which clears it.
  if (origin.pairType() != KeyPairType::Profile && origin.pairType() != KeyPairType::SeedImport) {
    moduleLog().error(
        "derivation is not supported for other than profile and seed imported keypairs for origin");
    derivationFailed("Addresses can be derived only from a seed phrase.");
    return;
  }
  const std::string keyUid = origin.getKeyUid();
  // A stored key pair derives through the Mondrel if migrated, else through the wallet; one not
  // stored yet derives from the seed phrase the controller holds. The request is recorded before
  // each call, so the record exists even if the answer comes during the call.
  if (isKeyPairAlreadyAdded(keyUid)) {
    if (origin.getMigratedToMondrel()) {
      pendingDerivation_ = PendingDerivation{DerivationSource::Mondrel, keyUid, paths};
      controller_->fetchAddressesFromMondrel(paths);
    } else {
      pendingDerivation_ = PendingDerivation{DerivationSource::Wallet, keyUid, paths};
      controller_->fetchDerivedAddresses(origin.getDerivedFrom(), paths);
    }
    return;
  }
  pendingDerivation_ = PendingDerivation{DerivationSource::Mnemonic, keyUid, paths};
  controller_->fetchAddressesFromNotImportedSeedPhrase(controller_->getSeedPhrase(), paths);
}

// Clears the record, the progress flag and the Mondrel response connection together, so that a new
// fetch starts from a clean state.
void AddAccountModule::forgetPendingDerivation() {
  pendingDerivation_.reset();
  fetchingAddressesIsInProgress_ = false;
  controller_->disconnectMondrelReponseSignal();
}

// Ends the pending derivation and enables the popup before the message goes out, so the user can
// try again.
void AddAccountModule::derivationFailed(const std::string& words) {
  forgetPendingDerivation();
  view_->setDisablePopup(false);
  view_->emitAccountStoreFailed(words);
}

void AddAccountModule::buildNewPrivateKeyKeypairAndAddItToOrigin() {
  const auto& generated = controller_->getGeneratedAccount();
  const auto item = KeyPairItem::newKeyPairItem(
      generated.keyUid, generated.publicKey, false, view_->getNewKeyPairName(), "",
      "key_pair_private_key", KeyPairType::PrivateKeyImport, "", 0, false);
  setItemForSelectedOrigin(item);
}

// Selects the new pair without storing it, so isKeyPairAlreadyAdded() stays false and its
// addresses come from the seed phrase. Unlike the private key variant, it also passes the
// generated address.
void AddAccountModule::buildNewSeedPhraseKeypairAndAddItToOrigin() {
  const auto& generated = controller_->getGeneratedAccount();
  const auto item = KeyPairItem::newKeyPairItem(
      generated.keyUid, generated.publicKey, false, view_->getNewKeyPairName(), "",
      "key_pair_seed_phrase", KeyPairType::SeedImport, generated.address, 0, false);
  setItemForSelectedOrigin(item);
}

void AddAccountModule::tryMondrelSync() {
  const std::string& pin = controller_->getPin();
  // Without a PIN from an authentication there is nothing to sync with.
  if (pin.empty()) return;
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleArgs>();
  args->pin = pin;
  args->keyUid = controller_->getAuthenticatedKeyUid();
  events_.emit(mondrel_popup::kSharedMondreModuleTryMondrelSync, args);
}

void AddAccountModule::closeAddAccountPopup() {
  // Runs before the module goes away, because it reads the PIN and key uid from the controller.
  // Closing after an edit sends no sync request.
  if (!view_->getEditMode()) tryMondrelSync();
  // The wallet section deletes this module here: nothing of it may be used
  // after this call.
  delegate_.destroyAddAccountPopup();
}

}  // namespace velkor::add_account
