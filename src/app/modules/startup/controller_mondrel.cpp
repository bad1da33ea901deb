// The startup controller's smart-card operations: card flows, answers to a
// running flow, and smart-card profiles (create, log in, convert).
#include <algorithm>
#include <thread>

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/modules/startup/controller.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/mondrel/service.h"
#include "logging/logger.h"

namespace velkor::startup {
namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"startup-controller"};
  return logger;
}

constexpr std::int64_t kBip39WordCount = 2048;

}  // namespace

void StartupController::waitAfterCancel() const {
  if (cancelWait_.count() > 0) std::this_thread::sleep_for(cancelWait_);
}

// ---- card flows ----------------------------------------------------------------

void StartupController::cancelCurrentFlow() {
  mondrelService_.cancelCurrentFlow();
  waitAfterCancel();
}

void StartupController::runLoadAccountFlow(std::int64_t seedPhraseLength,
                                           const std::string& seedPhrase, const std::string& pin,
                                           const std::string& puk, bool factoryReset) {
  cancelCurrentFlow();
  mondrelService_.startLoadAccountFlow(seedPhraseLength, seedPhrase, pin, puk, factoryReset);
}

void StartupController::runRecoverAccountFlow(std::int64_t seedPhraseLength,
                                              const std::string& seedPhrase, const std::string& puk,
                                              bool factoryReset) {
  cancelCurrentFlow();
  mondrelService_.startRecoverAccountFlow(seedPhraseLength, seedPhrase, puk, factoryReset);
}

void StartupController::runGetMetadataFlow(bool resolveAddress, bool exportMasterAddress,
                                           const std::string& pin) {
  cancelCurrentFlow();
  mondrelService_.startGetMetadataFlow(resolveAddress, exportMasterAddress, pin);
}

void StartupController::runStoreMetadataFlow(const std::string& cardName, const std::string& pin,
                                             const std::vector<std::string>& walletPaths) {
  cancelCurrentFlow();
  mondrelService_.startStoreMetadataFlow(cardName, pin, walletPaths);
}

void StartupController::runLoginFlow() {
  cancelCurrentFlow();
  mondrelService_.startLoginFlow();
}

void StartupController::startLoginFlowAutomatically(const std::string& pin) {
  cancelCurrentFlow();
  mondrelService_.startLoginFlowAutomatically(pin);
}

void StartupController::reRunCurrentFlow() { mondrelService_.reRunCurrentFlow(); }

void StartupController::reRunCurrentFlowLater() { mondrelService_.reRunCurrentFlowLater(); }

mondrel::MondrelFlowType StartupController::getCurrentMondrelServiceFlow() const {
  return mondrelService_.getCurrentFlow();
}

std::pair<std::string, mondrel::MondrelEvent> StartupController::getLastReceivedMondrelData()
    const {
  return mondrelService_.getLastReceivedMondrelData();
}

// ---- answers to a running flow -----------------------------------------------

void StartupController::enterMondrelPin(const std::string& pin) { mondrelService_.enterPin(pin); }

void StartupController::enterMondrelPuk(const std::string& puk) { mondrelService_.enterPuk(puk); }

void StartupController::storePinToMondrel(const std::string& pin, const std::string& puk) {
  mondrelService_.storePin(pin, puk);
}

void StartupController::storeSeedPhraseToMondrel(std::int64_t seedPhraseLength,
                                                 const std::string& seedPhrase) {
  mondrelService_.storeSeedPhrase(seedPhraseLength, seedPhrase);
}

std::string StartupController::generateRandomPUK() const {
  return mondrel::MondrelService::generateRandomPUK();
}

// ---- forwarded to the module ---------------------------------------------------

void StartupController::setMondrelData(const std::string& value) {
  delegate_.setMondrelData(value);
}

std::string StartupController::getMondrelData() const { return delegate_.getMondrelData(); }

void StartupController::setRemainingAttempts(std::int64_t value) {
  delegate_.setRemainingAttempts(value);
}

void StartupController::runFactoryResetPopup() { delegate_.runFactoryResetPopup(); }

void StartupController::addToMondrelUidPairsToCheckForAChangeAfterLogin(
    const std::string& oldMondrelUid, const std::string& newMondrelUid) {
  delegate_.addToMondrelUidPairsToCheckForAChangeAfterLogin(oldMondrelUid, newMondrelUid);
}

void StartupController::syncMondrelBasedOnAppWalletStateAfterLogin() {
  delegate_.syncMondrelBasedOnAppWalletStateAfterLogin();
}

// ---- smart-card profiles ---------------------------------------------------------

void StartupController::buildSeedPhrasesFromIndexes(
    const std::vector<std::int64_t>& seedPhraseIndexes) {
  if (seedPhraseIndexes.empty()) {
    log().error("mondrel error: ", {{"err", "cannot generate mnemonic"}});
    return;
  }
  // An index off the word list would read past it: keep the old phrase.
  const bool inRange = std::all_of(seedPhraseIndexes.begin(), seedPhraseIndexes.end(),
                                   [](std::int64_t i) { return i >= 0 && i < kBip39WordCount; });
  if (!inRange) {
    log().error("mondrel error: ", {{"err", "word index out of range"}});
    return;
  }
  std::string phrase;
  for (const auto& word : mondrel::MondrelService::buildSeedPhrasesFromIndexes(seedPhraseIndexes)) {
    if (!phrase.empty()) phrase += ' ';
    phrase += word;
  }
  setSeedPhrase(phrase);
}

void StartupController::storeMetadataForNewMondrelUser() {
  runStoreMetadataFlow(tmpDisplayName_, tmpPin_, {kDefaultWalletPath});
}

void StartupController::storeMondrelAccountAndLogin(bool storeToKeychain, bool newMondrel) {
  if (!importMnemonic()) {
    log().error("an error ocurred while importing mnemonic");
    return;
  }
  delegate_.moveToLoadingAppState();
  if (newMondrel) {
    delegate_.storeDefaultKeyPairForNewMondrelUser();
    storeMetadataForNewMondrelUser();
  } else {
    syncMondrelBasedOnAppWalletStateAfterLogin();
  }
  finishProfileSetup(
      accountsService_.setupAccountMondrel(mondrel::MondrelEvent{}, tmpDisplayName_, true),
      storeToKeychain);
}

void StartupController::setupMondrelAccount(bool storeToKeychain, bool newMondrel) {
  if (!tmpSeedPhrase_.empty()) {
    storeMondrelAccountAndLogin(storeToKeychain, newMondrel);
    return;
  }
  const auto& keyUid = tmpMondrelEvent_.keyUid;
  if (keyUid.empty() || accountsService_.openedAccountsContainsKeyUid(keyUid)) {
    delegate_.emitStartupError("account already exists", StartupErrorType::ImportAccountError);
    return;
  }
  delegate_.moveToLoadingAppState();
  if (newMondrel) {
    delegate_.storeDefaultKeyPairForNewMondrelUser();
  } else {
    syncMondrelBasedOnAppWalletStateAfterLogin();
  }
  finishProfileSetup(accountsService_.setupAccountMondrel(tmpMondrelEvent_, tmpDisplayName_, false),
                     storeToKeychain);
}

void StartupController::loginAccountMondrel(const std::string& storeToKeychainValue,
                                            bool syncWalletAfterLogin) {
  const auto account = getSelectedLoginAccount();
  // A card answer that arrives after another profile was selected carries
  // that card's keys: never log the selected profile in with them.
  if (!tmpMondrelEvent_.keyUid.empty() && tmpMondrelEvent_.keyUid != account.keyUid) {
    delegate_.emitAccountLoginError("the smart card does not hold the selected profile");
    return;
  }
  if (syncWalletAfterLogin) syncMondrelBasedOnAppWalletStateAfterLogin();
  global::GlobalSingleton::localAccountSettings().setStoreToKeychainValue(storeToKeychainValue);
  delegate_.moveToLoadingAppState();
  const auto error = accountsService_.loginAccountMondrel(account, tmpMondrelEvent_);
  if (!error.empty()) delegate_.emitAccountLoginError(error);
}

void StartupController::loginAccountMondrelUsingSeedPhrase(bool storeToKeychain) {
  const auto generated =
      accountsService_.createAccountFromMnemonic(tmpSeedPhrase_, true, true, false, false, false);
  const auto account = getSelectedLoginAccount();
  mondrel::MondrelEvent event;
  event.keyUid = generated.keyUid;
  event.masterKey.address = generated.address;
  event.whisperKey.privateKey = generated.derivedAccounts.whisper.privateKey;
  event.encryptionKey.publicKey = generated.derivedAccounts.encryption.publicKey;
  if (event.whisperKey.privateKey.starts_with("0x")) {
    event.whisperKey.privateKey.erase(0, 2);
  }
  setupKeychain(storeToKeychain);
  delegate_.moveToLoadingAppState();
  const auto error = accountsService_.loginAccountMondrel(account, event);
  if (!error.empty()) delegate_.emitAccountLoginError(error);
}

std::string StartupController::convertToRegularAccount() {
  const auto generated =
      accountsService_.createAccountFromMnemonic(tmpSeedPhrase_, true, false, false, false, false);
  return accountsService_.convertToRegularAccount(
      tmpSeedPhrase_, generated.derivedAccounts.encryption.publicKey, tmpPassword_);
}

}  // namespace velkor::startup
