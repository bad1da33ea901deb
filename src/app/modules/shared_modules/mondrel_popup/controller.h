#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/modules/shared_modules/mondrel_popup/flow_type.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/mondrel/dto/card_metadata.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/mondrel/dto/mondrel_flow_type.h"
#include "codecs/accounts/account_dto.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::privacy {
class PrivacyService;
}
namespace velkor::accounts {
class AccountsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::shared_models {
class KeyPairItem;
}

namespace velkor::mondrel_popup {

class MondrelPopupInterface;

// The services a popup flow may need. Only the smart-card service is always
// there; a host without the others (the startup screens) leaves them null.
struct MondrelPopupServices {
  mondrel::MondrelService& mondrelService;
  settings::SettingsService* settingsService = nullptr;
  network::NetworkService* networkService = nullptr;
  privacy::PrivacyService* privacyService = nullptr;
  accounts::AccountsService* accountsService = nullptr;
  wallet_account::WalletAccountService* walletAccountService = nullptr;
  keychain::KeychainService* keychainService = nullptr;
};

// The popup's one way to services, the bus and the running flow's data (PIN,
// PUK, password, card uid, metadata, ...). The states and the module call it;
// it reaches the module only through its interface, and never after the
// module let go of it (`detach`). It ends a flow by answering the host, or
// first hands a card sync to the main shell. Owned by the popup module and
// kept alive by the bus handlers while they run. GUI thread only.
class MondrelPopupController : public std::enable_shared_from_this<MondrelPopupController> {
 public:
  static constexpr std::int64_t kCancelPauseMs = 200;

  MondrelPopupController(MondrelPopupInterface& delegate, std::string uniqueIdentifier,
                         core::EventEmitter& events, MondrelPopupServices services);
  ~MondrelPopupController();
  MondrelPopupController(const MondrelPopupController&) = delete;
  MondrelPopupController& operator=(const MondrelPopupController&) = delete;

  // ---- life ----------------------------------------------------------------
  void init(bool fullConnect);
  void disconnectAll();
  // The module is going: no call reaches it from now on, no bus handler stays.
  void detach() noexcept;
  [[nodiscard]] const std::string& uniqueIdentifier() const { return uniqueIdentifier_; }
  [[nodiscard]] const MondrelPopupServices& services() const { return services_; }

  // ---- subscriptions -------------------------------------------------------
  void connectMondrelReponseSignal();
  void disconnectMondrelReponseSignal();
  void connectMondrelSyncSignal();
  void disconnectMondrelSyncSignal();
  void connectKeychainSignals();
  void disconnectKeychainSignals();

  // ---- ending a flow -------------------------------------------------------
  // Emits the host's answer as its very last act (the host may release the
  // popup inside), unless it hands a card sync over first.
  void terminateCurrentFlow(bool lastStepInTheCurrentFlow);
  void finishFlowTermination();
  // How many times a flow was ended on this popup (a step may have ended it
  // already while answering).
  [[nodiscard]] std::uint64_t terminationCount() const { return terminationCount_; }
  void cancelCurrentFlow();
  [[nodiscard]] std::pair<std::string, mondrel::MondrelEvent> getLastReceivedMondrelData() const;
  void cleanReceivedMondrelData();
  void cleanTmpData();

  // ---- requests to the host and the shell ----------------------------------
  void readyToDisplayPopup();
  void authenticateUser(const std::string& keyUid);
  void switchToWalletSection();
  void runSharedModuleFlow(MondrelPopupFlowType flow, const std::string& keyUid = {});

  // ---- forwarders to the module --------------------------------------------
  [[nodiscard]] std::string getMondrelData() const;
  void setMondrelData(const std::string& data);
  void setRemainingAttempts(std::int64_t value);
  void setKeyPairForProcessing(const std::shared_ptr<shared_models::KeyPairItem>& item);
  [[nodiscard]] std::shared_ptr<shared_models::KeyPairItem> getKeyPairForProcessing() const;
  void prepareKeyPairForProcessing(const std::string& keyUid);
  [[nodiscard]] std::shared_ptr<shared_models::KeyPairItem> getKeyPairHelper() const;

  // ---- temporary data ------------------------------------------------------
  void setContainsMetadata(bool value) { tmpMondrelContainsMetadata_ = value; }
  [[nodiscard]] bool containsMetadata() const { return tmpMondrelContainsMetadata_; }
  void setPin(const std::string& value) { tmpPin_ = value; }
  [[nodiscard]] std::string getPin() const { return tmpPin_; }
  void setPinMatch(bool value) { tmpPinMatch_ = value; }
  [[nodiscard]] bool getPinMatch() const { return tmpPinMatch_; }
  void setPuk(const std::string& value) { tmpPuk_ = value; }
  [[nodiscard]] std::string getPuk() const { return tmpPuk_; }
  void setPukMatch(bool value) { tmpPukMatch_ = value; }
  [[nodiscard]] bool getPukMatch() const { return tmpPukMatch_; }
  void setPukValid(bool value) { tmpValidPuk_ = value; }
  [[nodiscard]] bool getValidPuk() const { return tmpValidPuk_; }
  void setPassword(const std::string& value) { tmpPassword_ = value; }
  [[nodiscard]] std::string getPassword() const { return tmpPassword_; }
  void setPairingCode(const std::string& value) { tmpPairingCode_ = value; }
  [[nodiscard]] std::string getPairingCode() const { return tmpPairingCode_; }
  void setUsePinFromBiometrics(bool value) { tmpUsePinFromBiometrics_ = value; }
  [[nodiscard]] bool usePinFromBiometrics() const { return tmpUsePinFromBiometrics_; }
  void setOfferToStoreUpdatedPinToKeychain(bool value) {
    tmpOfferToStoreUpdatedPinToKeychain_ = value;
  }
  [[nodiscard]] bool offerToStoreUpdatedPinToKeychain() const {
    return tmpOfferToStoreUpdatedPinToKeychain_;
  }
  void setUnlockUsingSeedPhrase(bool value) { tmpUnlockUsingSeedPhrase_ = value; }
  [[nodiscard]] bool unlockUsingSeedPhrase() const { return tmpUnlockUsingSeedPhrase_; }
  void setMondrelUid(const std::string& value) { tmpMondrelUid_ = value; }
  [[nodiscard]] std::string getMondrelUid() const { return tmpMondrelUid_; }
  void setPinForMondrelCopy(const std::string& value) { tmpMondrelCopyPin_ = value; }
  [[nodiscard]] std::string getPinForMondrelCopy() const { return tmpMondrelCopyPin_; }
  void setDestinationMondrelUid(const std::string& value) {
    tmpMondrelCopyDestinationMondrelUid_ = value;
  }
  [[nodiscard]] std::string getDestinationMondrelUid() const {
    return tmpMondrelCopyDestinationMondrelUid_;
  }
  void setKeyUidWhichIsBeingSyncing(const std::string& value) {
    tmpKeyUidWhichIsBeingSyncing_ = value;
  }
  [[nodiscard]] std::string getKeyUidWhichIsBeingSyncing() const {
    return tmpKeyUidWhichIsBeingSyncing_;
  }
  void setMondrelSyncingInProgress(bool value) { tmpMondrelSyncingInProgress_ = value; }
  [[nodiscard]] bool mondrelSyncingInProgress() const { return tmpMondrelSyncingInProgress_; }
  [[nodiscard]] std::string getKeyUidWhichIsBeingAuthenticating() const {
    return tmpKeyUidWhichIsBeingAuthenticating_;
  }
  [[nodiscard]] bool getAddingMigratedKeypairSuccess() const {
    return tmpAddingMigratedKeypairSuccess_;
  }
  [[nodiscard]] bool getConvertingProfileSuccess() const { return tmpConvertingProfileSuccess_; }
  // Before a step records a card or converts the profile: an earlier
  // outcome must not pass for the new one's.
  void resetMigrationResults() {
    tmpAddingMigratedKeypairSuccess_ = false;
    tmpConvertingProfileSuccess_ = false;
  }
  // The length counts the parts between single spaces ("" is one part).
  void setSeedPhrase(const std::string& value);
  [[nodiscard]] std::string getSeedPhrase() const { return tmpSeedPhrase_; }
  [[nodiscard]] std::int64_t getSeedPhraseLength() const { return tmpSeedPhraseLength_; }
  void setMetadataFromMondrel(const mondrel::CardMetadata& metadata);
  [[nodiscard]] mondrel::CardMetadata getMetadataFromMondrel() const { return tmpCardMetadata_; }
  void setMetadataForMondrelCopy(const mondrel::CardMetadata& metadata);
  [[nodiscard]] mondrel::CardMetadata getMetadataForMondrelCopy() const {
    return tmpMondrelCopyCardMetadata_;
  }
  void setMetadataForMondrelImport(const mondrel::CardMetadata& metadata);
  // Refused (logged) when the paths do not pair up with the addresses.
  void setSelectedKeyPair(bool isProfile, const std::vector<std::string>& walletPaths,
                          const wallet_account::MondrelDto& mondrel);
  [[nodiscard]] bool getSelectedKeyPairIsProfile() const { return tmpSelectedKeyPairIsProfile_; }
  [[nodiscard]] wallet_account::MondrelDto getSelectedKeyPairDto() const {
    return tmpSelectedMondrelDto_;
  }
  [[nodiscard]] std::vector<std::string> getSelectedKeyPairWalletPaths() const {
    return tmpSelectedKeyPairWalletPaths_;
  }
  void setMondrelUidTheSelectedKeypairIsMigratedTo(const std::string& mondrelUid) {
    tmpSelectedMondrelDto_.mondrelUid = mondrelUid;
  }
  void setSelectedKeypairAsKeyPairForProcessing();

  // ---- card flows ----------------------------------------------------------
  void runGetAppInfoFlow(bool factoryReset);
  void runLoadAccountFlow(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                          const std::string& pin, const std::string& puk, bool factoryReset);
  void runGetMetadataFlow(bool resolveAddress, bool exportMasterAddress, const std::string& pin);
  void runStoreMetadataFlow(const std::string& cardName, const std::string& pin,
                            const std::vector<std::string>& walletPaths);
  void runDeriveAccountFlow(const std::vector<std::string>& paths, const std::string& pin);
  void runAuthenticationFlow(const std::string& keyUid);
  void runChangePinFlow();
  void runChangePukFlow();
  void runChangePairingFlow();
  void reRunCurrentFlow();
  // A new request replaces the pending one: one restart, not one per report.
  void reRunCurrentFlowLater();
  [[nodiscard]] mondrel::MondrelFlowType getCurrentMondrelServiceFlow() const;
  void enterMondrelPin(const std::string& pin);
  void enterMondrelPuk(const std::string& puk);
  void storePinToMondrel(const std::string& pin, const std::string& puk);
  void storePukToMondrel(const std::string& puk);
  void storePairingCodeToMondrel(const std::string& pairingCode);
  void storeSeedPhraseToMondrel(std::int64_t seedPhraseLength, const std::string& seedPhrase);
  [[nodiscard]] std::string generateRandomPUK() const;
  void buildSeedPhrasesFromIndexes(const std::vector<std::int64_t>& indexes);

  // ---- keychain ------------------------------------------------------------
  void tryToStoreDataToKeychain(const std::string& secret);
  void tryToObtainDataFromKeychain();

  // ---- accounts ------------------------------------------------------------
  [[nodiscard]] accounts::AccountDto getLoggedInAccount() const;
  [[nodiscard]] bool verifyPassword(const std::string& password) const;
  [[nodiscard]] bool validSeedPhrase(const std::string& seedPhrase) const;
  [[nodiscard]] std::string getKeyUidForSeedPhrase(const std::string& seedPhrase) const;
  void convertSelectedKeyPairToMondrelAccount(const std::string& mondrelUid,
                                              const std::string& password);

  // ---- wallet --------------------------------------------------------------
  [[nodiscard]] std::vector<wallet_account::WalletAccountDtoPtr> getWalletAccounts() const;
  [[nodiscard]] std::vector<wallet_account::KeypairDtoPtr> getKeypairs() const;
  [[nodiscard]] wallet_account::KeypairDtoPtr getKeypairByKeyUid(const std::string& keyUid) const;
  [[nodiscard]] bool isKeyPairAlreadyAdded(const std::string& keyUid) const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getMondrelByKeyUid(
      const std::string& keyUid) const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getAllKnownMondrelsGroupedByKeyUid() const;
  [[nodiscard]] std::vector<wallet_account::MondrelDto> getAllKnownMondrels() const;
  [[nodiscard]] std::pair<double, bool> getOrFetchBalanceForAddressInPreferredCurrency(
      const std::string& address) const;
  void addMondrelOrAccounts(const wallet_account::MondrelDto& mondrel,
                            bool accountsComingFromMondrel);
  void removeMigratedAccountsForMondrel(const std::string& keyUid, const std::string& mondrelUid,
                                        const std::vector<std::string>& accountsToRemove);
  void setCurrentMondrelStateToLocked(const std::string& keyUid, const std::string& mondrelUid);
  void setCurrentMondrelStateToUnlocked(const std::string& keyUid, const std::string& mondrelUid);
  [[nodiscard]] bool updateMondrelName(const std::string& mondrelUid, const std::string& name);
  void updateMondrelUid(const std::string& keyUid, const std::string& newMondrelUid);
  [[nodiscard]] bool addNewSeedPhraseKeypair(
      const std::string& seedPhrase, const std::string& keyUid, const std::string& keypairName,
      const std::string& rootWalletMasterKey,
      const std::vector<wallet_account::WalletAccountDtoPtr>& accounts);

  // ---- settings, network, privacy ------------------------------------------
  [[nodiscard]] std::string getSigningPhrase() const;
  [[nodiscard]] std::string getCurrency() const;
  [[nodiscard]] std::vector<std::int64_t> getChainIdsOfAllKnownNetworks() const;
  [[nodiscard]] bool isProfileMnemonicBackedUp() const;
  [[nodiscard]] std::string getProfileMnemonic() const;
  void removeProfileMnemonic();

 private:
  template <typename Service>
  [[nodiscard]] bool serviceApplicable(Service* service) const;
  [[nodiscard]] bool mondrelServiceApplicable() const;
  [[nodiscard]] MondrelPopupInterface* delegate() const { return delegate_; }

  MondrelPopupInterface* delegate_;
  std::string uniqueIdentifier_;
  core::EventEmitter& events_;
  MondrelPopupServices services_;
  std::vector<core::HandlerId> connectionIds_;
  std::vector<core::HandlerId> keychainConnectionIds_;
  core::HandlerId connectionMondrelResponse_{};
  core::HandlerId connectionMondrelSyncTerminatedSignal_{};
  bool responseConnected_ = false;
  bool syncConnected_ = false;
  bool tmpMondrelContainsMetadata_ = false;
  mondrel::CardMetadata tmpCardMetadata_;
  std::string tmpPin_;
  bool tmpPinMatch_ = false;
  std::string tmpPuk_;
  bool tmpPukMatch_ = false;
  bool tmpValidPuk_ = false;
  std::string tmpPassword_;
  std::string tmpPairingCode_;
  bool tmpSelectedKeyPairIsProfile_ = false;
  wallet_account::MondrelDto tmpSelectedMondrelDto_;
  std::vector<std::string> tmpSelectedKeyPairWalletPaths_;
  std::string tmpSeedPhrase_;
  std::int64_t tmpSeedPhraseLength_ = 0;
  std::string tmpKeyUidWhichIsBeingAuthenticating_;
  std::string tmpKeyUidWhichIsBeingSyncing_;
  bool tmpUsePinFromBiometrics_ = false;
  bool tmpOfferToStoreUpdatedPinToKeychain_ = false;
  std::string tmpMondrelUid_;
  bool tmpAddingMigratedKeypairSuccess_ = false;
  bool tmpConvertingProfileSuccess_ = false;
  mondrel::CardMetadata tmpMondrelImportCardMetadata_;
  mondrel::CardMetadata tmpMondrelCopyCardMetadata_;
  std::string tmpMondrelCopyPin_;
  std::string tmpMondrelCopyDestinationMondrelUid_;
  bool tmpMondrelSyncingInProgress_ = false;
  std::shared_ptr<SharedMondreModuleFlowTerminatedArgs> tmpFlowData_;
  bool tmpUnlockUsingSeedPhrase_ = false;
  std::uint64_t terminationCount_ = 0;
};

}  // namespace velkor::mondrel_popup
