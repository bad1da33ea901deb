// Derived addresses, the single addresses a person types, and the scan.
#include <algorithm>

#include "app/modules/main/wallet_section/add_account/module.h"
#include "app/modules/main/wallet_section/add_account/module_log.h"
#include "app/modules/main/wallet_section/add_account/text_compare.h"
#include "app_service/service/mondrel/dto/response_types.h"

namespace velkor::add_account {

using shared_models::KeyPairType;

namespace {

// The pair types whose addresses are derived by path. A private key import is stored under the
// fixed path m, and a watched address has no path at all.
bool isProfileOrSeed(KeyPairType type) {
  return type == KeyPairType::Profile || type == KeyPairType::SeedImport;
}

// The last two flags start as false because a derivation tells nothing about activity;
// onAddressDetailsFetched delivers that later.
DerivedAddressItemPtr rowOf(std::int64_t order, const wallet_account::DerivedAddressDto& entry) {
  return DerivedAddressItem::newDerivedAddressItem(order, entry.address, entry.publicKey,
                                                   entry.path, entry.alreadyCreated, false, false);
}

}  // namespace

// When the origin needs authentication only the text is kept here. The derivation then starts from
// onUserAuthenticated, which works on the path held by the view.
void AddAccountModule::changeDerivationPath(const std::string& path) {
  view_->setDerivationPath(path);
  if (!isAuthenticationNeededForSelectedOrigin()) fetchAddressForDerivationPath();
}

void AddAccountModule::resetDerivationPath() {
  // Goes through changeDerivationPath, so the suggested path follows the same authentication rule
  // as a typed one.
  changeDerivationPath(resolveSuggestedPathForSelectedOrigin().first);
}

void AddAccountModule::changeSelectedDerivedAddress(const std::string& address) {
  // Only an address among the current rows can be chosen; for another one the selection, the path
  // and the scan stay untouched.
  const auto item = view_->derivedAddressModel().getItemByAddress(address);
  if (item == nullptr) {
    moduleLog().error("cannot resolve derived address item by provided address",
                      {{"address", address}});
    return;
  }
  view_->setSelectedDerivedAddress(*item);
  // Sets the text directly and not through changeDerivationPath, which could start a new
  // derivation. With the prefix m/44'/60'/0'/0/ listed, choosing row 3 makes the path
  // m/44'/60'/0'/0/3 while the list stays as it is.
  view_->setDerivationPath(item->getPath());
  // Has to be on before the request, because onAddressDetailsFetched ignores answers while it is
  // off.
  view_->setScanningForActivityIsOngoing(true);
  controller_->fetchDetailsForAddresses({item->getAddress()});
}

void AddAccountModule::changeWatchOnlyAccountAddress(const std::string& address) {
  // Turned off first, so that details still on their way for the previous text are ignored if the
  // new text is empty or malformed.
  view_->setScanningForActivityIsOngoing(false);
  // Kept even when malformed, so the view holds what was typed; doAddAccount checks the form again
  // before it stores.
  view_->setWatchOnlyAccAddress(*DerivedAddressItem::newDerivedAddressItem(0, address));
  if (address.empty()) return;
  // Only a well-formed address is looked up; the screen says what is wrong.
  if (!isWellFormedAddress(address)) {
    moduleLog().info("watch-only address is not 0x followed by 40 hex digits; not scanned");
    return;
  }
  view_->setScanningForActivityIsOngoing(true);
  view_->setWatchOnlyAccAddress(*DerivedAddressItem::newDerivedAddressItem(0, address));
  controller_->fetchDetailsForAddresses({address});
}

void AddAccountModule::changePrivateKey(const std::string& privateKey) {
  view_->setScanningForActivityIsOngoing(false);
  // The old result is cleared before the new key is tried, so an empty or unusable key leaves no
  // address from an earlier key behind.
  view_->setPrivateKeyAccAddress(*DerivedAddressItem::newDerivedAddressItem());
  if (privateKey.empty()) return;
  const auto generated = controller_->createAccountFromPrivateKey(privateKey);
  // An empty address is how a key that gives no account shows itself; the scan then stays off.
  if (generated.address.empty()) {
    moduleLog().error("unable to resolve an address from the provided private key");
    return;
  }
  view_->setScanningForActivityIsOngoing(true);
  view_->setPrivateKeyAccAddress(
      *DerivedAddressItem::newDerivedAddressItem(0, generated.address, generated.publicKey));
  // The address itself is already known from the key. This request only brings its details, which
  // onAddressDetailsFetched accepts while the private key state is shown.
  controller_->fetchDetailsForAddresses({generated.address});
}

void AddAccountModule::changeSeedPhrase(const std::string& seedPhrase) {
  // The selected address came from earlier input, so it is dropped even when the phrase is now
  // empty.
  view_->setSelectedDerivedAddress(*DerivedAddressItem::newDerivedAddressItem());
  if (seedPhrase.empty()) return;
  const auto generated = controller_->createAccountFromSeedPhrase(seedPhrase);
  if (generated.address.empty()) {
    moduleLog().error("unable to create an account from the provided seed phrase");
  }
}

// Accepts a phrase only if it yields a key uid and no key pair with that uid is known, so the
// phrase of a key pair already present gives false.
bool AddAccountModule::validSeedPhrase(const std::string& seedPhrase) {
  const std::string keyUid = controller_->getKeyUidForSeedPhrase(seedPhrase);
  // No key uid: no key pair could be made of it.
  if (keyUid.empty()) return false;
  return controller_->getKeypairByKeyUid(keyUid) == nullptr;
}

// Turns an answer into rows according to the path now in the view. A path ending in a slash gives
// a list of children to choose from; a full path gives one row, which is selected at once.
void AddAccountModule::setDerivedAddresses(const DerivedAddresses& derivedAddresses) {
  // Every way out ends the running derivation.
  struct Done {
    AddAccountModule& module;
    // Runs after the body of each return path, so the derivation still counts as running while
    // changeSelectedDerivedAddress is called below.
    ~Done() {
      module.fetchingAddressesIsInProgress_ = false;
      module.pendingDerivation_.reset();
    }
  } done{*this};
  const std::string path = view_->getDerivationPath();
  // Matches the path text exactly, so entries may come in any order, but a path spelled
  // differently from the one in the view is not found.
  auto find = [&](const std::string& wanted) {
    return std::find_if(derivedAddresses.begin(), derivedAddresses.end(),
                        [&](const auto& entry) { return entry.path == wanted; });
  };
  if (path.ends_with('/')) {
    std::vector<DerivedAddressItemPtr> items;
    // For the prefix m/44'/60'/0'/0/ and i = 2 the entry wanted is m/44'/60'/0'/0/2. An index
    // without an answer is left out, and the rows after it keep their own index.
    for (std::int64_t i = 0; i < getNumOfAddressesToGenerate(); ++i) {
      const auto entry = find(path + std::to_string(i));
      if (entry != derivedAddresses.end()) items.push_back(rowOf(i, *entry));
    }
    view_->derivedAddressModel().setItems(std::move(items));
    return;
  }
  const auto entry = find(path);
  if (entry == derivedAddresses.end()) {
    // Emptied so that rows of an earlier path are not left on offer under the new one.
    view_->derivedAddressModel().setItems({});
    moduleLog().info("couldn't resolve an address for the set path");
    return;
  }
  const auto item = rowOf(0, *entry);
  // The row must be in the model before the next call, which looks the address up there.
  view_->derivedAddressModel().setItems({item});
  changeSelectedDerivedAddress(item->getAddress());
}

// Decides whether an answer belongs to the pending request. An answer may cover part of what was
// asked: with a and b asked, a alone passes, while a and c together are refused.
bool AddAccountModule::answersPending(DerivationSource source,
                                      const std::vector<std::string>& paths) const {
  if (!pendingDerivation_ || pendingDerivation_->source != source ||
      pendingDerivation_->keyUid != view_->getSelectedOrigin().getKeyUid()) {
    return false;
  }
  const auto& asked = pendingDerivation_->paths;
  // True for an empty list, so a failed answer that carries no entries still matches on source and
  // key uid and its error gets reported.
  return std::all_of(paths.begin(), paths.end(), [&](const std::string& path) {
    return std::find(asked.begin(), asked.end(), path) != asked.end();
  });
}

void AddAccountModule::applyDerivedAddresses(const DerivedAddresses& derivedAddresses) {
  // The rows and the selection come first, because doAddAccount reads the selected address from
  // the view.
  setDerivedAddresses(derivedAddresses);
  // Stored only while the dialog is storing: after an authentication for
  // adding, not after a failed store re-enabled the form.
  if (authenticationReason_ == AddAccountAuthenticationReason::AddingAccount &&
      view_->getDisablePopup()) {
    // May close the dialog and destroy this module, so nothing may follow it here or in the
    // handlers that call this method.
    doAddAccount();
  }
}

void AddAccountModule::onDerivedAddressesFetched(const DerivedAddresses& derivedAddresses,
                                                 const std::string& error) {
  std::vector<std::string> paths;
  for (const auto& entry : derivedAddresses) paths.push_back(entry.path);
  // Tested before the error, so that a late failure of an abandoned request does not end the one
  // now running.
  if (!answersPending(DerivationSource::Wallet, paths)) {
    moduleLog().warn("derived addresses answer no pending request; dropped");
    return;
  }
  if (!error.empty()) {
    moduleLog().error("fetching derived addresses error", {{"err", error}});
    derivationFailed("Could not derive the addresses: " + error);
    return;
  }
  if (!isProfileOrSeed(view_->getSelectedOrigin().pairType())) {
    moduleLog().error(
        "received derived addresses reffer to profile or seed imported origin, but that's not the "
        "selected origin");
    derivationFailed("The derived addresses do not belong to the chosen origin.");
    return;
  }
  applyDerivedAddresses(derivedAddresses);
}

void AddAccountModule::onAddressesFromNotImportedMnemonicFetched(const Derivations& derivations,
                                                                 const std::string& error) {
  std::vector<std::string> paths;
  // Each derivation is keyed by its path, so the key is all that the pending check needs.
  for (const auto& [path, details] : derivations) paths.push_back(path);
  if (!answersPending(DerivationSource::Mnemonic, paths)) {
    moduleLog().warn("derived addresses answer no pending request; dropped");
    return;
  }
  if (!error.empty()) {
    moduleLog().error("fetching derived addresses from not imported mnemonic error",
                      {{"err", error}});
    derivationFailed("Could not derive the addresses of the seed phrase: " + error);
    return;
  }
  // Stricter than the wallet handler, which also takes the profile: a phrase not yet imported can
  // only belong to a seed origin.
  if (view_->getSelectedOrigin().pairType() != KeyPairType::SeedImport) {
    moduleLog().error(
        "received derived addresses from not imported mnemonic reffer to seed imported origin, but "
        "that's not the selected origin");
    derivationFailed("The derived addresses do not belong to the chosen origin.");
    return;
  }
  DerivedAddresses converted;
  for (const auto& [path, details] : derivations) {
    // Brought into the same shape as a wallet answer so that both share applyDerivedAddresses. The
    // path comes from the key, and the two flags start as false.
    converted.push_back({details.address, details.publicKey, path, false, false});
  }
  applyDerivedAddresses(converted);
}

void AddAccountModule::onDerivedAddressesFromMondrelFetched(const std::string& /*flowType*/,
                                                            const mondrel::MondrelEvent& flowEvent,
                                                            const std::vector<std::string>& paths) {
  if (!answersPending(DerivationSource::Mondrel, paths)) {
    moduleLog().warn("card addresses answer no pending request; dropped");
    return;
  }
  if (!view_->getSelectedOrigin().getMigratedToMondrel()) {
    moduleLog().error(
        "receiving addresses from a mondrel refers to a mondrel origin, but selected origin is not "
        "a mondrel origin");
    derivationFailed("The card's addresses do not belong to the chosen origin.");
    return;
  }
  // Guards the pairing by position below. Three paths with two accounts would otherwise read past
  // the end of the accounts.
  if (paths.size() != flowEvent.generatedWalletAccounts.size()) {
    moduleLog().error("unexpected error, mondrel didn't generate all addresses we need");
    derivationFailed(flowEvent.error.empty()
                         ? "The card did not give every address asked for."
                         : "The card did not give the addresses: " + flowEvent.error);
    return;
  }
  DerivedAddresses converted;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // Account i belongs to path i; the account itself brings only its address and public key to
    // this row.
    const auto& account = flowEvent.generatedWalletAccounts[i];
    converted.push_back({account.address, account.publicKey, paths[i], false, false});
  }
  if (!isProfileOrSeed(view_->getSelectedOrigin().pairType())) {
    moduleLog().error(
        "received derived addresses reffer to profile or seed imported origin, but that's not the "
        "selected origin");
    derivationFailed("The derived addresses do not belong to the chosen origin.");
    return;
  }
  applyDerivedAddresses(converted);
}

void AddAccountModule::startScanningForActivity() {
  view_->setScanningForActivityIsOngoing(true);
  // Asks for the details of all listed rows. The answers are handled one address at a time, as
  // onAddressDetailsFetched accepts exactly one entry per call.
  controller_->fetchDetailsForAddresses(view_->derivedAddressModel().getAllAddresses());
}

// Routes the details of one address to the place that shows it, by current state and by address.
// Addresses are compared without regard to letter case, so a checksummed spelling matches a
// lower-case one.
void AddAccountModule::onAddressDetailsFetched(const DerivedAddresses& derivedAddresses,
                                               const std::string& error) {
  if (!view_->getScanningForActivityIsOngoing()) return;
  if (!error.empty()) {
    moduleLog().error("fetching address details error", {{"err", error}});
    return;
  }
  const AddAccountStatePtr state = view_->currentStateObj();
  if (state == nullptr) {
    moduleLog().error("waa_cannot resolve current state");
    return;
  }
  // Also turns away an empty answer, for which front() below would be undefined.
  if (derivedAddresses.size() != 1) {
    moduleLog().error("unknown error, since the length of the response is not expected",
                      {{"length", derivedAddresses.size()}});
    return;
  }
  const auto& entry = derivedAddresses.front();
  const auto details = DerivedAddressItem::newDerivedAddressItem(
      0, entry.address, entry.publicKey, entry.path, entry.alreadyCreated, entry.hasActivity, true);
  // An answer for a key that has since been replaced fails the address test and ends at the log
  // line at the bottom.
  if (state->stateType() == AddAccountStateType::EnterPrivateKey &&
      sameIgnoringCase(entry.address, view_->getPrivateKeyAccAddress().getAddress())) {
    view_->setPrivateKeyAccAddress(*details);
    return;
  }
  if (state->stateType() == AddAccountStateType::Main) {
    if (selectedOriginIsWatchOnly() &&
        sameIgnoringCase(entry.address, view_->getWatchOnlyAccAddress().getAddress())) {
      view_->setWatchOnlyAccAddress(*details);
      return;
    }
    const auto& selected = view_->getSelectedDerivedAddress();
    if (sameIgnoringCase(entry.address, selected.getAddress())) {
      // The derived public key and path are kept, not those of the details answer, because
      // doAddAccount stores both from the selected item.
      details->setPublicKey(selected.getPublicKey());
      details->setPath(selected.getPath());
      view_->setSelectedDerivedAddress(*details);
    }
    // Runs for the selected address too, so the list row and the selection both receive the
    // result.
    view_->derivedAddressModel().updateDetailsForAddressAndBubbleItToTop(entry.address,
                                                                         entry.hasActivity);
    return;
  }
  moduleLog().error("derived addresses received in the state in which the app doesn't expect them");
}

}  // namespace velkor::add_account
