/*
 * Links the add-account dialog to the account, wallet and card services. Requests go straight to a
 * service, while answers that come as events are filtered and passed to the delegate, which works
 * only after init() has subscribed. Between those steps the controller keeps the pin, password,
 * seed phrase and generated account that later calls need, and overwrites them when it is
 * destroyed. Card exports use a subscription of their own that lives for one result.
 */
#include "app/modules/main/wallet_section/add_account/controller.h"

#include <algorithm>
#include <thread>

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/accounts/accounts_events.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/dto/response_types.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::add_account {

namespace {

namespace wa = wallet_account;

// A function-local static, so the logger is built on first use and does not depend on the
// initialization order of other files.
const logging::Logger& log() {
  static const logging::Logger logger("wallet-add-account-controller");
  return logger;
}

// Overwrites a secret before its memory goes back to the heap.
void wipe(std::string& secret) {
  // The characters are overwritten first because clear() only resets the length and leaves the old
  // bytes in the buffer.
  std::fill(secret.begin(), secret.end(), '\0');
  secret.clear();
}

// Overwrites the mnemonic and the private keys of the account, its named derived accounts and its
// derivations by path. The reset to an empty account has to come last: assigning first would
// discard the strings with their contents still in place.
void wipe(accounts::GeneratedAccountDto& account) {
  wipe(account.privateKey);
  wipe(account.mnemonic);
  for (auto* details : {&account.derivedAccounts.whisper, &account.derivedAccounts.walletRoot,
                        &account.derivedAccounts.defaultWallet, &account.derivedAccounts.eip1581,
                        &account.derivedAccounts.encryption}) {
    wipe(details->privateKey);
  }
  // Bound by reference on purpose: a copy of the details would be wiped while the key in the map
  // stayed.
  for (auto& [path, details] : account.derivedAccounts.derivations) wipe(details.privateKey);
  account = {};
}

}  // namespace

// Both event handles sit on the same emitter but hold separate subscriptions, so the card handler
// can be dropped without losing those made in init().
AddAccountController::AddAccountController(AddAccountInterface& delegate,
                                           core::EventEmitter& events,
                                           accounts::AccountsService& accountsService,
                                           wa::WalletAccountService& walletAccountService,
                                           mondrel::MondrelService& mondrelService)
    : delegate_(delegate),
      events_(events),
      cardEvents_(events),
      accountsService_(accountsService),
      walletAccountService_(walletAccountService),
      mondrelService_(mondrelService) {}

// The handlers capture this controller, so they are disconnected before the members they use are
// wiped and destroyed.
AddAccountController::~AddAccountController() {
  disconnectAll();
  wipe(tmpPin_);
  wipe(tmpPassword_);
  wipe(tmpSeedPhrase_);
  wipe(tmpGeneratedAccount_);
}

void AddAccountController::disconnectAll() {
  cardEvents_.disconnect();
  events_.disconnect();
}

// Subscribes to the answers the dialog waits for. Calling it again without disconnectAll() would
// add the handlers a second time.
void AddAccountController::init() {
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& answer) {
               // Authentication answers are broadcast, and other askers can use the same event;
               // only one carrying the identifier sent by authenticateOrigin belongs to this
               // dialog.
               if (answer.uniqueIdentifier != kAuthenticationIdentifier) {
                 return;
               }
               delegate_.onUserAuthenticated(answer.pin, answer.password, answer.keyUid);
             });
  events_.on(wa::kEventDerivedAddressesFetched, [this](const wa::DerivedAddressesArgs& answer) {
    delegate_.onDerivedAddressesFetched(answer.derivedAddresses, answer.error);
  });
  // Nothing in the app asks for this answer; should one come all the same,
  // it is not ours to handle.
  events_.on(wa::kEventDerivedAddressesFromMnemonicFetched,
             [] { log().warn("derived addresses from a mnemonic were not asked for; ignored"); });
  // Answers the request made by fetchAddressesFromNotImportedSeedPhrase. The error travels along
  // with the derivations, so the delegate has to look at both.
  events_.on(accounts::kDerivedAddressesFromNotImportedMnemonicFetched,
             [this](const accounts::MnemonicDerivationArgs& answer) {
               delegate_.onAddressesFromNotImportedMnemonicFetched(answer.derivations,
                                                                   answer.error);
             });
  events_.on(wa::kEventAddressDetailsFetched, [this](const wa::DerivedAddressesArgs& answer) {
    // An answer to an older request is not what the dialog shows now.
    if (answer.uniqueId != uniqueFetchingDetailsId_) return;
    delegate_.onAddressDetailsFetched(answer.derivedAddresses, answer.error);
  });
}

// An unknown address gives a default-constructed account instead of null, so callers can read its
// fields without a check but have to recognize an empty one.
wa::WalletAccountDtoPtr AddAccountController::getWalletAccount(const std::string& address) const {
  auto account = walletAccountService_.getAccountByAddress(address);
  return account != nullptr ? account : std::make_shared<wa::WalletAccountDto>();
}

std::vector<wa::KeypairDtoPtr> AddAccountController::getKeypairs() const {
  return walletAccountService_.getKeypairs();
}

wa::KeypairDtoPtr AddAccountController::getKeypairByKeyUid(const std::string& keyUid) const {
  return walletAccountService_.getKeypairByKeyUid(keyUid);
}

std::vector<wa::MondrelDto> AddAccountController::getAllKnownMondrelsGroupedByKeyUid() const {
  return walletAccountService_.getAllKnownMondrelsGroupedByKeyUid();
}

// Only sends the request. The outcome reaches the delegate through the handler set up in init(),
// which recognizes it by the identifier set here.
void AddAccountController::authenticateOrigin(const std::string& keyUid) {
  auto request = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  request->uniqueIdentifier = std::string(kAuthenticationIdentifier);
  request->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, request);
}

// Works with the password and pin held at the time of the call, so both have to be current
// beforehand. The addresses arrive later as an event.
void AddAccountController::fetchDerivedAddresses(const std::string& derivedFrom,
                                                 const std::vector<std::string>& paths) {
  // A card's answer is not hashed; a typed password is.
  walletAccountService_.fetchDerivedAddresses(tmpPassword_, derivedFrom, paths, tmpPin_.empty());
}

std::string AddAccountController::getRandomMnemonic() const {
  return walletAccountService_.getRandomMnemonic();
}

void AddAccountController::fetchDetailsForAddresses(const std::vector<std::string>& addresses) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The id is stored before the request goes out, because the handler in init() compares each
  // answer with it. A newer request replaces the id, and answers carrying the older one are then
  // ignored.
  uniqueFetchingDetailsId_ =
      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  walletAccountService_.fetchDetailsForAddresses(uniqueFetchingDetailsId_, addresses);
}

// Returns an error text, or an empty string on success. The stored password is used only when a
// keystore file is to be created; otherwise the service gets an empty password.
std::string AddAccountController::addWalletAccount(
    bool createKeystoreFile, bool doPasswordHashing, const std::string& name,
    const std::string& address, const std::string& path, const std::string& publicKey,
    const std::string& keyUid, const std::string& accountType, const std::string& colorId,
    const std::string& emoji) {
  std::string password;
  if (createKeystoreFile) {
    password = tmpPassword_;
    // Stops before the service is called, so nothing is added when a keystore file is wanted but
    // no password is held.
    if (password.empty()) {
      log().info("cannot create keystore file if provided password is empty",
                 {{"name", name}, {"address", address}});
      return "cannot create keystore file if provided password is empty";
    }
  }
  const std::string error =
      walletAccountService_.addWalletAccount(password, doPasswordHashing, name, address, path,
                                             publicKey, keyUid, accountType, colorId, emoji);
  // Only the local copy is wiped, and only after the service has used it; tmpPassword_ stays for
  // further calls.
  wipe(password);
  if (!error.empty()) {
    log().info("adding wallet account failed", {{"name", name}, {"address", address}});
  }
  return error;
}

// There is no flag for the keystore file as in addWalletAccount: a password is always required
// here, and without one the call ends before reaching the service. An empty return value means
// success.
std::string AddAccountController::addNewPrivateKeyKeypair(const std::string& privateKey,
                                                          bool doPasswordHashing,
                                                          const std::string& keyUid,
                                                          const std::string& keypairName,
                                                          const std::string& derivedFrom,
                                                          const wa::WalletAccountDto& account) {
  if (tmpPassword_.empty()) {
    log().info("cannot create keystore file if provided password is empty",
               {{"keypairName", keypairName}, {"keyUid", keyUid}});
    return "cannot create keystore file if provided password is empty";
  }
  const std::string error = walletAccountService_.addNewPrivateKeyKeypair(
      privateKey, tmpPassword_, doPasswordHashing, keyUid, keypairName, derivedFrom, account);
  if (!error.empty()) {
    // The log names only the keypair; the service's error text goes back to the caller.
    log().info("adding new keypair from private key failed",
               {{"keypairName", keypairName}, {"keyUid", keyUid}});
  }
  return error;
}

// Follows the same rules as the private key variant, but takes a list of accounts, so several can
// be added under the new keypair in one call.
std::string AddAccountController::addNewSeedPhraseKeypair(
    const std::string& seedPhrase, bool doPasswordHashing, const std::string& keyUid,
    const std::string& keypairName, const std::string& derivedFrom,
    const std::vector<wa::WalletAccountDtoPtr>& accounts) {
  if (tmpPassword_.empty()) {
    log().info("cannot create keystore file if provided password is empty",
               {{"keypairName", keypairName}, {"keyUid", keyUid}});
    return "cannot create keystore file if provided password is empty";
  }
  const std::string error = walletAccountService_.addNewSeedPhraseKeypair(
      seedPhrase, tmpPassword_, doPasswordHashing, keyUid, keypairName, derivedFrom, accounts);
  if (!error.empty()) {
    log().info("adding new keypair from seed phrase failed",
               {{"keypairName", keypairName}, {"keyUid", keyUid}});
  }
  return error;
}

// Reports success as a bool, unlike the add methods, whose empty string means success.
bool AddAccountController::updateAccount(const std::string& address, const std::string& accountName,
                                         const std::string& colorId, const std::string& emoji) {
  return walletAccountService_.updateWalletAccount(address, accountName, colorId, emoji);
}

// Derives a throwaway account just to learn its key uid, and leaves the stored seed phrase and
// generated account untouched. The uid is copied out first because wiping resets the whole
// account.
std::string AddAccountController::getKeyUidForSeedPhrase(const std::string& seedPhrase) const {
  auto account = accountsService_.createAccountFromMnemonic(seedPhrase, std::vector<std::string>{});
  std::string keyUid = account.keyUid;
  wipe(account);
  return keyUid;
}

// Remembers both the phrase and the account for later steps. The returned account is a separate
// copy with its own secrets, which the wipe in the destructor does not reach.
accounts::GeneratedAccountDto AddAccountController::createAccountFromSeedPhrase(
    const std::string& seedPhrase) {
  tmpSeedPhrase_ = seedPhrase;
  // Wiped before the new account is assigned, since plain assignment would not overwrite the old
  // secrets. If the creation throws, the stored account stays empty rather than keeping the
  // previous one.
  wipe(tmpGeneratedAccount_);
  tmpGeneratedAccount_ =
      accountsService_.createAccountFromMnemonic(seedPhrase, std::vector<std::string>{});
  return tmpGeneratedAccount_;
}

// Passes the phrase on without storing it; the addresses come back through the event subscribed in
// init().
void AddAccountController::fetchAddressesFromNotImportedSeedPhrase(
    const std::string& mnemonic, const std::vector<std::string>& paths) {
  accountsService_.fetchAddressesFromNotImportedMnemonic(mnemonic, paths);
}

accounts::GeneratedAccountDto AddAccountController::createAccountFromPrivateKey(
    const std::string& privateKey) {
  // The previous account, whether it came from a phrase or a key, is overwritten before its place
  // is taken.
  wipe(tmpGeneratedAccount_);
  tmpGeneratedAccount_ = accountsService_.createAccountFromPrivateKey(privateKey);
  return tmpGeneratedAccount_;
}

// Dropping any earlier subscription first keeps a single handler, so repeated requests do not
// deliver one card result several times.
void AddAccountController::connectMondrelReponseSignal() {
  cardEvents_.disconnect();
  cardEvents_.on(mondrel::kMondrelResponse, [this](const mondrel::MondrelResponseArgs& response) {
    // The card may first ask for itself to be put in; only the flow's end
    // carries the addresses.
    if (response.flowType != mondrel::response_type::kFlowResult) return;
    // The subscription ends with the first result, so a later flow started elsewhere is not taken
    // for this export.
    cardEvents_.disconnect();
    // A copy: the dialog may close, and this controller go, while it applies them.
    const std::vector<std::string> paths = tmpPaths_;
    delegate_.onDerivedAddressesFromMondrelFetched(response.flowType, response.flowEvent, paths);
  });
}

// The wait blocks the calling thread for the whole of cancelWait_; a zero or negative value skips
// it.
void AddAccountController::cancelCurrentFlow() {
  mondrelService_.cancelCurrentFlow();
  // The library needs a moment before the next flow may start.
  if (cancelWait_.count() > 0) std::this_thread::sleep_for(cancelWait_);
}

// The order matters. The running flow is cancelled before the new handler is connected, so a
// response emitted during the cancel does not reach that handler. The handler and the paths are in
// place before the export starts, because the result is handed to the delegate together with
// tmpPaths_.
void AddAccountController::fetchAddressesFromMondrel(const std::vector<std::string>& paths) {
  cancelCurrentFlow();
  connectMondrelReponseSignal();
  tmpPaths_ = paths;
  mondrelService_.startExportPublicFlow(paths, true, false, tmpPin_);
}

}  // namespace velkor::add_account
