/*
 * Carries the startup screens from first choice to running app: user input is kept in tmp fields,
 * the create, import and login steps read it from there, and results go back through the delegate.
 * Login is asynchronous, so its outcome arrives later over the event bus, in handlers that init()
 * must have registered first. The keychain read, the backup progress and the timeout have
 * connection groups of their own, so each wait can end without touching the rest. After a node
 * login or a node stop the typed secrets are wiped by cleanTmpData().
 */
#include "app/modules/startup/controller.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "app/core/signals/backup_signals.h"
#include "app/core/signals/remote_signals/signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/utils.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/accounts_events.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/devices/devices_events.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/general/service.h"
#include "app_service/service/keychain/keychain_service_args.h"
#include "app_service/service/keychain/service.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/profile/service.h"
#include "logging/logger.h"

namespace velkor::startup {
namespace {

// A function-local static is built on first use, so logging does not depend on the order in which
// globals of different source files are initialised.
const logging::Logger& log() {
  static const logging::Logger logger{"startup-controller"};
  return logger;
}

}  // namespace

std::shared_ptr<StartupController> StartupController::newController(
    StartupInterface& delegate, core::EventEmitter& events, general::GeneralService& generalService,
    accounts::AccountsService& accountsService, keychain::KeychainService& keychainService,
    profile::ProfileService& profileService, mondrel::MondrelService& mondrelService,
    devices::DevicesService& devicesService) {
  // Shared ownership is required: init() and the connect methods call shared_from_this(), which
  // throws std::bad_weak_ptr on an object that no shared_ptr owns.
  return std::make_shared<StartupController>(delegate, events, generalService, accountsService,
                                             keychainService, profileService, mondrelService,
                                             devicesService);
}

// No handler can be registered here, because shared_from_this() works only once make_shared has
// taken ownership. That is why init() is a separate step.
StartupController::StartupController(StartupInterface& delegate, core::EventEmitter& events,
                                     general::GeneralService& generalService,
                                     accounts::AccountsService& accountsService,
                                     keychain::KeychainService& keychainService,
                                     profile::ProfileService& profileService,
                                     mondrel::MondrelService& mondrelService,
                                     devices::DevicesService& devicesService)
    : delegate_(delegate),
      events_(events),
      generalService_(generalService),
      accountsService_(accountsService),
      keychainService_(keychainService),
      profileService_(profileService),
      mondrelService_(mondrelService),
      devicesService_(devicesService),
      connections_(events),
      keychainConnections_(events),
      fetchingConnections_(events),
      timeoutConnections_(events) {}

// While handlers are registered, their copies of the shared pointer keep the object alive, so the
// destructor cannot be what releases them: dispose() or disconnect() has to come first. The call
// here then finds little or nothing left to drop.
StartupController::~StartupController() { dispose(); }

// ---- life cycle -------------------------------------------------------------

void StartupController::init() {
  // The handlers hold the controller: one that ends with the module gone
  // (a login hands over to the app) still finishes on a live object.
  auto self = shared_from_this();
  connections_.on(core::signalEvent<core::NodeSignal>(core::SignalType::NodeLogin),
                  [self](const core::NodeSignal& signal) {
                    // The login's own answer (the logged-in profile, or its
                    // error) comes on another road: the signal waits for it.
                    if (self->accountsService_.isLoginRunning()) {
                      // The error text is kept even when it is empty, since an empty text is an
                      // answer too; the optional tells "no signal yet" from "signal without
                      // error". A further signal during the same login overwrites the held one.
                      self->heldNodeLogin_ = signal.event.error;
                      return;
                    }
                    self->onNodeLogin(signal.event.error);
                  });
  connections_.on(accounts::kLoginCallReturned, [self] {
    // Covers both orders of arrival. If the signal came first, it was held and is delivered now;
    // if the call returned first, nothing is held and the later signal goes straight to
    // onNodeLogin() once isLoginRunning() is false.
    if (!self->heldNodeLogin_) return;
    // The slot is emptied before the result is delivered, so one signal is handled once even if
    // the delegate starts another login from inside the call.
    const std::string error = *std::exchange(self->heldNodeLogin_, std::nullopt);
    self->onNodeLogin(error);
  });
  // Listeners on the bus hear of the stop first, then the service's state and the typed values are
  // cleared, and the screens are told to log out last, when no old input is left to show.
  connections_.on(core::signalEvent(core::SignalType::NodeStopped), [self] {
    self->events_.emit(kEventNodeStopped);
    self->accountsService_.clear();
    self->cleanTmpData();
    self->delegate_.emitLogOut();
  });
  connections_.on(core::signalEvent(core::SignalType::NodeReady),
                  [self] { self->events_.emit(kEventNodeReady); });
  connections_.on(mondrel::kMondrelResponse, [self](const mondrel::MondrelResponseArgs& response) {
    self->delegate_.onMondrelResponse(response.flowType, response.flowEvent);
  });
  connections_.on(
      mondrel_popup::kSharedMondreModuleFlowTerminated,
      [self](const mondrel_popup::SharedMondreModuleFlowTerminatedArgs& payload) {
        // The popup is shared by several hosts and its events reach all of them; without this
        // check the startup screens would react to a card flow that another host opened.
        if (payload.uniqueIdentifier == kUniqueIdentifier) {
          self->delegate_.onSharedMondreModuleFlowTerminated(payload.lastStepInTheCurrentFlow);
        }
      });
  connections_.on(mondrel_popup::kSharedMondreModuleDisplayPopup,
                  [self](const mondrel_popup::SharedMondreModuleBaseArgs& payload) {
                    if (payload.uniqueIdentifier == kUniqueIdentifier) {
                      self->delegate_.onDisplayMondrelSharedModuleFlow();
                    }
                  });
  connections_.on(
      devices::kLocalPairingDuduveUpdate, [self](const devices::LocalPairingDuduve& duduve) {
        // Each update makes a new object instead of changing the old one, so whoever still holds
        // the pointer from localPairingDuduve() keeps a consistent earlier state.
        self->localPairingDuduve_ = std::make_shared<devices::LocalPairingDuduve>(duduve);
        self->delegate_.onLocalPairingDuduveUpdate(*self->localPairingDuduve_);
      });
  connections_.on(core::signalEvent(core::SignalType::DBReEncryptionStarted),
                  [self] { self->delegate_.onReencryptionProcessStarted(); });
  connections_.on(core::signalEvent(core::SignalType::DBReEncryptionFinished),
                  [self] { self->delegate_.onReencryptionProcessFinished(); });
  // Typed values stay in place after a refused login, unlike after onNodeLogin(), which wipes
  // them.
  connections_.on(accounts::kErrorWhileLogin, [self](const accounts::LoginErrorArgs& payload) {
    self->delegate_.emitAccountLoginError(payload.error);
  });
}

void StartupController::disconnect() {
  disconnectKeychain();
  stopWaitingForBackedUpData();
  connections_.disconnect();
}

void StartupController::dispose() noexcept {
  // Makes a second call do nothing, as happens when the module disposes of the controller and the
  // destructor follows.
  if (disposed_) return;
  disposed_ = true;
  disconnect();
}

void StartupController::connectToFetchingFromZuvoEvents() {
  accountsService_.connectToFetchingFromZuvoEvents();
  fetchingConnections_.disconnect();
  auto self = shared_from_this();
  fetchingConnections_.on(core::signalEvent<core::ZuvoFetchingBackupProgressSignal>(
                              core::SignalType::ZuvoFetchingBackupProgress),
                          [self](const core::ZuvoFetchingBackupProgressSignal& signal) {
                            // One signal can report several entities. The delegate gets a separate
                            // call for each, all with the same clock value.
                            for (const auto& [entity, progress] : signal.fetchingBackupProgress) {
                              self->delegate_.onFetchingFromZuvoMessageReceived(
                                  signal.clock, entity, progress.totalNumber, progress.dataNumber);
                            }
                          });
}

void StartupController::connectToTimeoutEventAndStratTimer(std::int64_t timeoutInMilliseconds) {
  timeoutConnections_.disconnect();
  auto self = shared_from_this();
  // The handler is in place before the timer starts, so the timeout cannot fire unheard.
  timeoutConnections_.on(general::kTimeoutSignal, [self] { self->delegate_.startAppAfterDelay(); });
  generalService_.runTimer(timeoutInMilliseconds);
}

void StartupController::stopWaitingForBackedUpData() {
  fetchingConnections_.disconnect();
  timeoutConnections_.disconnect();
}

// The handlers compare against keychainRead_ when an answer arrives, not against values captured
// here. A newer read therefore only replaces the record and reuses the handlers: after serial 3
// and then serial 4 for the same profile, answer 3 is ignored and answer 4 accepted.
void StartupController::connectKeychain(const std::string& keyUid, std::int64_t serial) {
  keychainRead_ = KeychainRead{keyUid, serial};
  if (keychainConnections_.connected()) return;
  auto self = shared_from_this();
  // Each read has its own prompt, answered in any order: only the answer that
  // names the wanted read may fill the login screen, or one profile's secret
  // could land on another's (for a card, as its PIN).
  const auto isWanted = [self](const keychain::KeychainServiceArgs& payload) {
    const auto& read = self->keychainRead_;
    if (!read || payload.key != read->keyUid || payload.serial != read->serial) return false;
    // The record and the handlers go before the caller forwards the answer. If the delegate starts
    // a new read in response, that read's registration is not wiped afterwards.
    self->keychainRead_.reset();
    self->disconnectKeychain();
    return true;
  };
  keychainConnections_.on(keychain::kKeychainServiceSuccess,
                          [self, isWanted](const keychain::KeychainServiceArgs& payload) {
                            if (!isWanted(payload)) return;
                            self->delegate_.emitObtainingPasswordSuccess(payload.data);
                          });
  keychainConnections_.on(keychain::kKeychainServiceError,
                          [self, isWanted](const keychain::KeychainServiceArgs& payload) {
                            if (!isWanted(payload)) return;
                            // Set before the delegate is told, so a screen that asks
                            // keychainErrorOccurred() during the call already gets true.
                            self->tmpKeychainErrorOccurred_ = true;
                            self->delegate_.emitObtainingPasswordError(payload.errDescription,
                                                                       payload.errType);
                          });
}

void StartupController::forgetKeychainRead() {
  keychainRead_.reset();
  disconnectKeychain();
}

// Drops the handlers only. The record in keychainRead_ may stay, but nothing compares against it
// until connectKeychain() has overwritten it.
void StartupController::disconnectKeychain() { keychainConnections_.disconnect(); }

// ---- values kept across screens ----------------------------------------------

void StartupController::setSeedPhrase(const std::string& value) {
  tmpSeedPhrase_ = value;
  // Counts spaces, not words: "one two three" has two spaces and gives 3, while a doubled space
  // adds one more, so "one  two" also gives 3.
  tmpSeedPhraseLength_ = static_cast<std::int64_t>(std::count(value.begin(), value.end(), ' ')) + 1;
}

void StartupController::setMetadataFromMondrel(const mondrel::CardMetadata& cardMetadata) {
  // Takes over just the name and the wallet accounts; anything else in tmpCardMetadata_ keeps its
  // value.
  tmpCardMetadata_.name = cardMetadata.name;
  tmpCardMetadata_.walletAccounts = cardMetadata.walletAccounts;
}

// ---- service pass-throughs -------------------------------------------------

std::vector<accounts::GeneratedAccountDto> StartupController::getGeneratedAccounts() const {
  return accountsService_.generatedAccounts();
}

accounts::GeneratedAccountDto StartupController::getImportedAccount() const {
  return accountsService_.getImportedAccount();
}

std::vector<accounts::AccountDto> StartupController::getOpenedAccounts() const {
  return accountsService_.openedAccounts();
}

std::string StartupController::getOpenedAccountsError() const {
  return accountsService_.openedAccountsError();
}

bool StartupController::shouldStartWithOnboardingScreen() const {
  return accountsService_.openedAccounts().empty();
}

void StartupController::setDefaultWalletEmoji(const std::string& emoji) {
  accountsService_.setDefaultWalletEmoji(emoji);
}

std::int64_t StartupController::getPasswordStrengthScore(const std::string& password,
                                                         const std::string& userName) {
  return generalService_.getPasswordStrengthScore(password, userName);
}

void StartupController::fetchZuvoMessages() { generalService_.fetchZuvoMessages(); }

void StartupController::checkFetchingDuduveAndProceedWithAppLoading() {
  delegate_.checkFetchingDuduveAndProceedWithAppLoading();
}

std::string StartupController::inputConnectionStringForBootstrapping(
    const std::string& connectionString) {
  return devicesService_.inputConnectionStringForBootstrapping(connectionString);
}

std::string StartupController::validateLocalPairingConnectionString(
    const std::string& connectionString) {
  return devicesService_.validateConnectionString(connectionString);
}

// ---- profiles, login, keychain, picture --------------------------------------

void StartupController::finishProfileSetup(const std::string& error, bool storeToKeychain) {
  // With an error the keychain choice is left unwritten, so a failed set-up records nothing for
  // the profile.
  if (!error.empty()) {
    delegate_.emitStartupError(error, StartupErrorType::SetupAccountError);
    return;
  }
  setupKeychain(storeToKeychain);
}

void StartupController::setupKeychain(bool storeToKeychain) {
  // Neither value equals "store", the one tryToObtainDataFromKeychain() looks for, so a choice
  // written here does not by itself lead to a keychain read.
  global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue(
      storeToKeychain ? "notNow" : "never");
}

void StartupController::setupAccount(const std::string& accountId, bool storeToKeychain) {
  // The loading screen is shown before the service is called. The password and display name come
  // from the tmp fields, so both must be set by then.
  delegate_.moveToLoadingAppState();
  finishProfileSetup(accountsService_.setupAccount(accountId, tmpPassword_, tmpDisplayName_),
                     storeToKeychain);
}

void StartupController::storeGeneratedAccountAndLogin(bool storeToKeychain) {
  const auto accounts = accountsService_.generatedAccounts();
  // Guards front(), which is undefined on an empty vector, and returns before the loading screen
  // is shown. Of several generated accounts the first is taken.
  if (accounts.empty()) {
    log().error("list of generated accounts is empty");
    return;
  }
  setupAccount(accounts.front().id, storeToKeychain);
}

void StartupController::storeImportedAccountAndLogin(bool storeToKeychain) {
  setupAccount(accountsService_.getImportedAccount().id, storeToKeychain);
}

bool StartupController::importMnemonic() {
  // Works on the phrase kept by setSeedPhrase() or validMnemonic(), so one of them has to run
  // first.
  const auto error = accountsService_.importMnemonic(tmpSeedPhrase_);
  if (!error.empty()) {
    delegate_.emitStartupError(error, StartupErrorType::ImportAccountError);
    return false;
  }
  delegate_.importAccountSuccess();
  return true;
}

bool StartupController::validMnemonic(const std::string& mnemonic) {
  // The service answers with an error text, so empty means valid. An invalid phrase leaves the one
  // kept earlier unchanged.
  if (!accountsService_.validateMnemonic(mnemonic).empty()) return false;
  setSeedPhrase(mnemonic);
  return true;
}

std::string StartupController::getKeyUidForSeedPhrase(const std::string& seedPhrase) const {
  return accountsService_.createAccountFromMnemonic(seedPhrase, false, false, false, false, false)
      .keyUid;
}

void StartupController::onNodeLogin(const std::string& error) {
  // The delegate runs first, while the typed values are still there. It may release the module, so
  // the cleanup after it uses only this object and the accounts service, never the delegate.
  delegate_.onNodeLogin(error);
  cleanTmpData();
}

void StartupController::login() {
  // A second press while the first login runs does nothing.
  if (accountsService_.isLoginRunning()) return;
  delegate_.moveToLoadingAppState();
  const auto account = getSelectedLoginAccount();
  // Refusals arrive as "errorWhileLogin", success as the node-login signal.
  accountsService_.loginWithPassword(account, tmpPassword_);
}

void StartupController::loginLocalPairingAccount() {
  if (accountsService_.isLoginRunning()) return;
  delegate_.moveToLoadingAppState();
  if (!localPairingDuduve_) {
    // Nothing was received yet: a login with an empty profile would only fail later.
    delegate_.emitAccountLoginError("no profile received from the other device");
    return;
  }
  // Profile and password both come from the other device; the selected login profile and
  // tmpPassword_ play no part.
  accountsService_.login(localPairingDuduve_->account, localPairingDuduve_->password);
}

void StartupController::setSelectedLoginAccount(const std::string& keyUid, bool isMondrelAccount) {
  tmpSelectedLoginAccountKeyUid_ = keyUid;
  tmpSelectedLoginAccountIsMondrelAccount_ = isMondrelAccount;
  // Must follow the key uid assignment, because getSelectedLoginAccount() searches by it. This
  // points the local settings at the chosen profile, whose keychain choice is read later.
  global::GlobalSingleton::localAccountSettings().setFileName(getSelectedLoginAccount().name);
}

// Looks the profile up in the service's list on each call, so no stale copy is kept. When no key
// uid matches, the result is a default account with empty fields, not an error.
accounts::AccountDto StartupController::getSelectedLoginAccount() const {
  for (const auto& account : accountsService_.openedAccounts()) {
    if (account.keyUid == tmpSelectedLoginAccountKeyUid_) return account;
  }
  return {};
}

bool StartupController::keyUidMatchSelectedLoginAccount(const std::string& keyUid) const {
  return keyUid == tmpSelectedLoginAccountKeyUid_;
}

bool StartupController::isSelectedAccountAMondrelAccount() const {
  // Decided by the pairing stored with the profile, not by the flag given to
  // setSelectedLoginAccount(), which isSelectedLoginAccountMondrelAccount() returns.
  return !getSelectedLoginAccount().mondrelPairing.empty();
}

void StartupController::tryToObtainDataFromKeychain() {
  if (global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue() != "store") return;
  // Forgets the failure of an earlier read, so the flag speaks for the read started below.
  tmpKeychainErrorOccurred_ = false;
  const std::string keyUid = getSelectedLoginAccount().keyUid;
  // Answers come from the event loop, never inside the call: listening after
  // it misses nothing.
  const std::int64_t serial = keychainService_.tryToObtainData(keyUid);
  connectKeychain(keyUid, serial);
}

std::string StartupController::generateImage(const std::string& imageUrl, std::int64_t aX,
                                             std::int64_t aY, std::int64_t bX, std::int64_t bY) {
  const auto path = global::Utils::formatImagePath(imageUrl);
  for (const auto& image : generalService_.generateImages(path, aX, aY, bX, bY)) {
    // Only the "large" variant serves as preview. If the service returns none, the result is empty
    // and the picture picked earlier stays.
    if (image.imgType != "large") continue;
    // Keeps the URL as QML gave it, not the formatted path, because storeIdentityImage() formats
    // it again itself.
    tmpProfileImageDetails_ = ProfileImageCrop{imageUrl, image.uri, aX, aY, bX, bY};
    return image.uri;
  }
  return {};
}

void StartupController::clearImage() { tmpProfileImageDetails_ = ProfileImageCrop{}; }

std::vector<accounts::IdentityImage> StartupController::storeIdentityImage() {
  // An empty URL means no picture was picked or it was cleared; the service is then not called.
  if (tmpProfileImageDetails_.url.empty()) return {};
  const auto account = accountsService_.getLoggedInAccount();
  const auto& d = tmpProfileImageDetails_;
  auto images = profileService_.storeIdentityImage(
      account.keyUid, global::Utils::formatImagePath(d.url), d.x1, d.y1, d.x2, d.y2);
  // Has to come after the service call, since d refers to the very struct that is reset here. It
  // also keeps a second call from storing the same picture again.
  clearImage();
  return images;
}

// Needs a logged-in account and the typed name and picture, so it has to run after the login and
// before cleanTmpData(). The picture is stored first because the account update takes the
// resulting images.
void StartupController::storeProfileDataAndProceedWithAppLoading() {
  delegate_.removeAllMondrelUidPairsForCheckingForAChangeAfterLogin();
  profileService_.setDisplayName(tmpDisplayName_);
  const auto images = storeIdentityImage();
  accountsService_.updateLoggedInAccount(tmpDisplayName_, images);
  // Hands over to the app, which may release the module and this controller.
  delegate_.finishAppLoading();
}

// The selected login profile, card metadata, connection string and received pairing data are not
// reset here and outlast the cleanup.
void StartupController::cleanTmpData() {
  tmpProfileImageDetails_ = ProfileImageCrop{};
  tmpKeychainErrorOccurred_ = false;
  tmpDisplayName_.clear();
  tmpPassword_.clear();
  // The emoji is held by the accounts service, so it has to be reset there.
  accountsService_.setDefaultWalletEmoji({});
  tmpPin_.clear();
  tmpPinMatch_ = false;
  tmpPuk_.clear();
  tmpValidPuk_ = false;
  // Going through the setter updates the length too; it becomes 1, not the initial 0, since an
  // empty text has no spaces and one is added.
  setSeedPhrase({});
  tmpKeyUid_.clear();
  tmpMondrelEvent_ = mondrel::MondrelEvent{};
  tmpRecoverUsingSeedPhraseWhileLogin_ = false;
}

}  // namespace velkor::startup
