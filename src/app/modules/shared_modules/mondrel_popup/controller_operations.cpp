#include <string>
#include <utility>
#include <vector>

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/keychain/service.h"
#include "app_service/service/mondrel/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/privacy/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::mondrel_popup {

namespace {

const logging::Logger& log() {
  static const logging::Logger logger{"mondrel-popup-controller"};
  return logger;
}

constexpr const char* kEncryptionPath = "m/43'/60'/1581'/1'/0";

}  // namespace

template <typename Service>
bool MondrelPopupController::serviceApplicable(Service* service) const {
  if (service != nullptr) return true;
  const char* name = "";
  if constexpr (std::is_same_v<Service, settings::SettingsService>) name = "SettingsService";
  if constexpr (std::is_same_v<Service, network::NetworkService>) name = "NetworkService";
  if constexpr (std::is_same_v<Service, privacy::PrivacyService>) name = "PrivacyService";
  if constexpr (std::is_same_v<Service, accounts::AccountsService>) name = "AccountsService";
  if constexpr (std::is_same_v<Service, wallet_account::WalletAccountService>) {
    name = "WalletAccountService";
  }
  if constexpr (std::is_same_v<Service, keychain::KeychainService>) name = "KeychainService";
  log().debug("service is not set, check the context shared mondrel popup module is used",
              {{"service", name}});
  return false;
}

// The card service is a reference and always there; kept as a check so that
// every operation reads alike.
bool MondrelPopupController::mondrelServiceApplicable() const { return true; }

// ---- card flows ---------------------------------------------------------------

void MondrelPopupController::runGetAppInfoFlow(bool factoryReset) {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startGetAppInfoFlow(factoryReset);
}

void MondrelPopupController::runLoadAccountFlow(std::int64_t seedPhraseLength,
                                                const std::string& seedPhrase,
                                                const std::string& pin, const std::string& puk,
                                                bool factoryReset) {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startLoadAccountFlow(seedPhraseLength, seedPhrase, pin, puk,
                                                factoryReset);
}

void MondrelPopupController::runGetMetadataFlow(bool resolveAddress, bool exportMasterAddress,
                                                const std::string& pin) {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startGetMetadataFlow(resolveAddress, exportMasterAddress, pin);
}

void MondrelPopupController::runStoreMetadataFlow(const std::string& cardName,
                                                  const std::string& pin,
                                                  const std::vector<std::string>& walletPaths) {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startStoreMetadataFlow(cardName, pin, walletPaths);
}

void MondrelPopupController::runDeriveAccountFlow(const std::vector<std::string>& paths,
                                                  const std::string& pin) {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startExportPublicFlow(paths, true, false, pin);
}

void MondrelPopupController::runAuthenticationFlow(const std::string& keyUid) {
  if (!mondrelServiceApplicable()) return;
  tmpKeyUidWhichIsBeingAuthenticating_ =
      keyUid.empty() ? global::GlobalSingleton::userProfile().getKeyUid() : keyUid;
  cancelCurrentFlow();
  services_.mondrelService.startExportPublicFlow(std::string(kEncryptionPath), false, false, "");
}

void MondrelPopupController::runChangePinFlow() {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startChangePinFlow();
}

void MondrelPopupController::runChangePukFlow() {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startChangePukFlow();
}

void MondrelPopupController::runChangePairingFlow() {
  if (!mondrelServiceApplicable()) return;
  cancelCurrentFlow();
  services_.mondrelService.startChangePairingFlow();
}

void MondrelPopupController::reRunCurrentFlow() {
  if (mondrelServiceApplicable()) services_.mondrelService.reRunCurrentFlow();
}

void MondrelPopupController::reRunCurrentFlowLater() {
  if (mondrelServiceApplicable()) services_.mondrelService.reRunCurrentFlowLater();
}

mondrel::MondrelFlowType MondrelPopupController::getCurrentMondrelServiceFlow() const {
  return services_.mondrelService.getCurrentFlow();
}

void MondrelPopupController::enterMondrelPin(const std::string& pin) {
  if (mondrelServiceApplicable()) services_.mondrelService.enterPin(pin);
}

void MondrelPopupController::enterMondrelPuk(const std::string& puk) {
  if (mondrelServiceApplicable()) services_.mondrelService.enterPuk(puk);
}

void MondrelPopupController::storePinToMondrel(const std::string& pin, const std::string& puk) {
  if (mondrelServiceApplicable()) services_.mondrelService.storePin(pin, puk);
}

void MondrelPopupController::storePukToMondrel(const std::string& puk) {
  if (mondrelServiceApplicable()) services_.mondrelService.storePuk(puk);
}

void MondrelPopupController::storePairingCodeToMondrel(const std::string& pairingCode) {
  if (mondrelServiceApplicable()) services_.mondrelService.storePairingCode(pairingCode);
}

void MondrelPopupController::storeSeedPhraseToMondrel(std::int64_t seedPhraseLength,
                                                      const std::string& seedPhrase) {
  if (mondrelServiceApplicable()) {
    services_.mondrelService.storeSeedPhrase(seedPhraseLength, seedPhrase);
  }
}

std::string MondrelPopupController::generateRandomPUK() const {
  return mondrel::MondrelService::generateRandomPUK();
}

void MondrelPopupController::buildSeedPhrasesFromIndexes(const std::vector<std::int64_t>& indexes) {
  if (indexes.empty()) {
    log().error("mondrel error: ", {{"err", "cannot generate seed phrase from empty array"}});
    return;
  }
  std::string phrase;
  for (const auto& word : mondrel::MondrelService::buildSeedPhrasesFromIndexes(indexes)) {
    if (!phrase.empty()) phrase += ' ';
    phrase += word;
  }
  setSeedPhrase(phrase);
}

// ---- keychain -----------------------------------------------------------------

void MondrelPopupController::tryToStoreDataToKeychain(const std::string& secret) {
  if (!serviceApplicable(services_.keychainService)) return;
  services_.keychainService->storeData(getLoggedInAccount().keyUid, secret);
}

void MondrelPopupController::tryToObtainDataFromKeychain() {
  if (!global::GlobalSingleton::userProfile().getUsingBiometricLogin()) return;
  if (!serviceApplicable(services_.keychainService)) return;
  services_.keychainService->tryToObtainData(getLoggedInAccount().keyUid);
}

// ---- accounts -----------------------------------------------------------------

accounts::AccountDto MondrelPopupController::getLoggedInAccount() const {
  if (!serviceApplicable(services_.accountsService)) return {};
  return services_.accountsService->getLoggedInAccount();
}

bool MondrelPopupController::verifyPassword(const std::string& password) const {
  if (!serviceApplicable(services_.accountsService)) return false;
  return services_.accountsService->verifyPassword(password);
}

bool MondrelPopupController::validSeedPhrase(const std::string& seedPhrase) const {
  if (!serviceApplicable(services_.accountsService)) return false;
  return services_.accountsService->validateMnemonic(seedPhrase).empty();
}

std::string MondrelPopupController::getKeyUidForSeedPhrase(const std::string& seedPhrase) const {
  if (!serviceApplicable(services_.accountsService)) return {};
  return services_.accountsService
      ->createAccountFromMnemonic(seedPhrase, false, false, false, false, false)
      .keyUid;
}

void MondrelPopupController::convertSelectedKeyPairToMondrelAccount(const std::string& mondrelUid,
                                                                    const std::string& password) {
  if (!serviceApplicable(services_.accountsService)) return;
  const auto account = services_.accountsService->createAccountFromMnemonic(
      tmpSeedPhrase_, true, false, false, false, false);
  services_.accountsService->convertToMondrelAccount(mondrelUid, password,
                                                     account.derivedAccounts.encryption.publicKey);
}

// ---- wallet -------------------------------------------------------------------

std::vector<wallet_account::WalletAccountDtoPtr> MondrelPopupController::getWalletAccounts() const {
  if (!serviceApplicable(services_.walletAccountService)) return {};
  return services_.walletAccountService->getAccounts();
}

std::vector<wallet_account::KeypairDtoPtr> MondrelPopupController::getKeypairs() const {
  if (!serviceApplicable(services_.walletAccountService)) return {};
  return services_.walletAccountService->getKeypairs();
}

wallet_account::KeypairDtoPtr MondrelPopupController::getKeypairByKeyUid(
    const std::string& keyUid) const {
  if (!serviceApplicable(services_.walletAccountService)) return nullptr;
  return services_.walletAccountService->getKeypairByKeyUid(keyUid);
}

bool MondrelPopupController::isKeyPairAlreadyAdded(const std::string& keyUid) const {
  return getKeypairByKeyUid(keyUid) != nullptr;
}

std::vector<wallet_account::MondrelDto> MondrelPopupController::getMondrelByKeyUid(
    const std::string& keyUid) const {
  if (!serviceApplicable(services_.walletAccountService)) return {};
  return services_.walletAccountService->getMondrelByKeyUid(keyUid);
}

std::vector<wallet_account::MondrelDto> MondrelPopupController::getAllKnownMondrelsGroupedByKeyUid()
    const {
  if (!serviceApplicable(services_.walletAccountService)) return {};
  return services_.walletAccountService->getAllKnownMondrelsGroupedByKeyUid();
}

std::vector<wallet_account::MondrelDto> MondrelPopupController::getAllKnownMondrels() const {
  if (!serviceApplicable(services_.walletAccountService)) return {};
  return services_.walletAccountService->getAllKnownMondrels();
}

std::pair<double, bool> MondrelPopupController::getOrFetchBalanceForAddressInPreferredCurrency(
    const std::string& address) const {
  if (!serviceApplicable(services_.walletAccountService)) return {0.0, true};
  return services_.walletAccountService->getOrFetchBalanceForAddressInPreferredCurrency(address);
}

void MondrelPopupController::addMondrelOrAccounts(const wallet_account::MondrelDto& mondrel,
                                                  bool accountsComingFromMondrel) {
  if (!serviceApplicable(services_.walletAccountService) ||
      !serviceApplicable(services_.accountsService)) {
    return;
  }
  services_.walletAccountService->addMondrelOrAccountsAsync(mondrel, accountsComingFromMondrel);
}

void MondrelPopupController::removeMigratedAccountsForMondrel(
    const std::string& keyUid, const std::string& mondrelUid,
    const std::vector<std::string>& accountsToRemove) {
  if (!serviceApplicable(services_.walletAccountService)) return;
  services_.walletAccountService->removeMigratedAccountsForMondrel(keyUid, mondrelUid,
                                                                   accountsToRemove);
}

void MondrelPopupController::setCurrentMondrelStateToLocked(const std::string& keyUid,
                                                            const std::string& mondrelUid) {
  // Without both ids there is no card record to mark.
  if (keyUid.empty() || mondrelUid.empty()) return;
  if (!serviceApplicable(services_.walletAccountService)) return;
  if (!services_.walletAccountService->setMondrelLocked(keyUid, mondrelUid)) {
    log().info("updating mondrel locked state failed",
               {{"keyUid", keyUid}, {"mondrelUid", mondrelUid}});
  }
}

void MondrelPopupController::setCurrentMondrelStateToUnlocked(const std::string& keyUid,
                                                              const std::string& mondrelUid) {
  if (keyUid.empty() || mondrelUid.empty()) return;
  if (!serviceApplicable(services_.walletAccountService)) return;
  if (!services_.walletAccountService->setMondrelUnlocked(keyUid, mondrelUid)) {
    log().info("updating mondrel unlocked state failed",
               {{"keyUid", keyUid}, {"mondrelUid", mondrelUid}});
  }
}

bool MondrelPopupController::updateMondrelName(const std::string& mondrelUid,
                                               const std::string& name) {
  if (!serviceApplicable(services_.walletAccountService)) return false;
  if (services_.walletAccountService->updateMondrelName(mondrelUid, name)) return true;
  log().info("updating mondrel name failed", {{"mondrelUid", mondrelUid}, {"mondrelName", name}});
  return false;
}

void MondrelPopupController::updateMondrelUid(const std::string& keyUid,
                                              const std::string& newMondrelUid) {
  if (!serviceApplicable(services_.walletAccountService)) return;
  setCurrentMondrelStateToUnlocked(keyUid, tmpMondrelUid_);
  if (tmpMondrelUid_ == newMondrelUid) return;
  if (services_.walletAccountService->updateMondrelUid(tmpMondrelUid_, newMondrelUid)) {
    // The wallet now knows the card by its new uid.
    tmpMondrelUid_ = newMondrelUid;
    return;
  }
  log().info("update mondrel uid failed",
             {{"oldMondrelUid", tmpMondrelUid_}, {"newMondrelUid", newMondrelUid}});
}

bool MondrelPopupController::addNewSeedPhraseKeypair(
    const std::string& seedPhrase, const std::string& keyUid, const std::string& keypairName,
    const std::string& rootWalletMasterKey,
    const std::vector<wallet_account::WalletAccountDtoPtr>& accounts) {
  if (!serviceApplicable(services_.walletAccountService)) return false;
  const std::string error = services_.walletAccountService->addNewSeedPhraseKeypair(
      seedPhrase, "", false, keyUid, keypairName, rootWalletMasterKey, accounts);
  if (error.empty()) return true;
  log().info("adding new keypair from seed phrase failed",
             {{"keypairName", keypairName}, {"keyUid", keyUid}});
  return false;
}

// ---- settings, network, privacy -------------------------------------------------

std::string MondrelPopupController::getSigningPhrase() const {
  if (!serviceApplicable(services_.settingsService)) return {};
  return services_.settingsService->getSigningPhrase();
}

std::string MondrelPopupController::getCurrency() const {
  if (!serviceApplicable(services_.settingsService)) return {};
  return services_.settingsService->getCurrency();
}

std::vector<std::int64_t> MondrelPopupController::getChainIdsOfAllKnownNetworks() const {
  if (!serviceApplicable(services_.networkService)) return {};
  std::vector<std::int64_t> ids;
  for (const auto& network : services_.networkService->getNetworks()) {
    if (network != nullptr) ids.push_back(network->chainId);
  }
  return ids;
}

bool MondrelPopupController::isProfileMnemonicBackedUp() const {
  if (!serviceApplicable(services_.privacyService)) return false;
  return services_.privacyService->isMnemonicBackedUp();
}

std::string MondrelPopupController::getProfileMnemonic() const {
  if (!serviceApplicable(services_.privacyService)) return {};
  return services_.privacyService->getMnemonic();
}

void MondrelPopupController::removeProfileMnemonic() {
  if (serviceApplicable(services_.privacyService)) services_.privacyService->removeMnemonic();
}

}  // namespace velkor::mondrel_popup
