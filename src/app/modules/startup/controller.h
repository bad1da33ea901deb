#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app_service/service/accounts/dto/generated_account_dto.h"
#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "app_service/service/mondrel/dto/card_metadata.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "app_service/service/mondrel/dto/mondrel_flow_type.h"
#include "codecs/accounts/account_dto.h"

namespace velkor::accounts {
class AccountsService;
}
namespace velkor::general {
class GeneralService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::profile {
class ProfileService;
}
namespace velkor::mondrel {
class MondrelService;
}
namespace velkor::devices {
class DevicesService;
}

namespace velkor::startup {

// Passed on from the node's own signals, for the parts that outlive a login.
inline constexpr core::Event<core::NoPayload> kEventNodeStopped{"nodeStopped"};
inline constexpr core::Event<core::NoPayload> kEventNodeReady{"nodeReady"};

class StartupInterface;

// The profile picture picked during onboarding: the URL QML gave, the
// generated "large" preview and the crop rectangle.
struct ProfileImageCrop {
  std::string url;
  std::string croppedImage;
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  std::int64_t x2 = 0;
  std::int64_t y2 = 0;
};

// The only part of the startup screens that calls services. It keeps what the
// user types across screens (names, password, PIN, seed phrase, the picked
// picture, the selected login profile, the last card event), forwards the
// pre-login bus events to the startup module and runs the multi-step
// sequences that create, import and log in profiles, password or smart card.
// Created by the startup module in shared ownership (its bus handlers hold it
// too, so a handler that ends with the module gone still finishes); the
// states borrow it for one call. GUI thread only.
class StartupController : public std::enable_shared_from_this<StartupController> {
 public:
  // Identifier under which the startup screens open the shared card popup;
  // the popup's events carry it back.
  static constexpr const char* kUniqueIdentifier = "SartupModule";
  static constexpr const char* kDefaultWalletPath = "m/44'/60'/0'/0/0";
  static constexpr std::chrono::milliseconds kCancelWait{200};

  // Holds the references; subscribes to nothing until init().
  [[nodiscard]] static std::shared_ptr<StartupController> newController(
      StartupInterface& delegate, core::EventEmitter& events,
      general::GeneralService& generalService, accounts::AccountsService& accountsService,
      keychain::KeychainService& keychainService, profile::ProfileService& profileService,
      mondrel::MondrelService& mondrelService, devices::DevicesService& devicesService);

  StartupController(StartupInterface& delegate, core::EventEmitter& events,
                    general::GeneralService& generalService,
                    accounts::AccountsService& accountsService,
                    keychain::KeychainService& keychainService,
                    profile::ProfileService& profileService,
                    mondrel::MondrelService& mondrelService,
                    devices::DevicesService& devicesService);
  ~StartupController();
  StartupController(const StartupController&) = delete;
  StartupController& operator=(const StartupController&) = delete;

  // ---- life cycle ----------------------------------------------------------

  // Registers the pre-login bus handlers (once, when the module loads).
  void init();
  // Removes every handler this controller registered.
  void disconnect();
  // Releases the bus handlers of every group (they hold the controller, so
  // it can go only after them); the services are not touched.
  void dispose() noexcept;

  // The wait for a restored profile's backed-up data: a second call replaces
  // the handler of the first, so one report or timeout is handled once.
  void connectToFetchingFromZuvoEvents();
  void connectToTimeoutEventAndStratTimer(std::int64_t timeoutInMilliseconds);
  // Ends that wait: later progress reports and the timeout reach nobody.
  void stopWaitingForBackedUpData();
  // Listens for the answer to the one keychain read whose secret the screens
  // want: the read of `keyUid` that returned `serial`. Any other answer (an
  // earlier read, another profile's prompt answered late) reaches nobody.
  void connectKeychain(const std::string& keyUid, std::int64_t serial);
  void disconnectKeychain();
  // The selected profile changed: an answer still due for the earlier
  // selection reaches nobody.
  void forgetKeychainRead();

  // Swaps the 200 ms pause after a card-flow cancel (tests).
  void setCancelWait(std::chrono::milliseconds wait) { cancelWait_ = wait; }

  // ---- values kept across screens ------------------------------------------

  void setDisplayName(const std::string& value) { tmpDisplayName_ = value; }
  [[nodiscard]] std::string getDisplayName() const { return tmpDisplayName_; }
  void setPassword(const std::string& value) { tmpPassword_ = value; }
  [[nodiscard]] std::string getPassword() const { return tmpPassword_; }
  void setPin(const std::string& value) { tmpPin_ = value; }
  [[nodiscard]] std::string getPin() const { return tmpPin_; }
  void setPinMatch(bool value) { tmpPinMatch_ = value; }
  [[nodiscard]] bool getPinMatch() const { return tmpPinMatch_; }
  void setPuk(const std::string& value) { tmpPuk_ = value; }
  [[nodiscard]] std::string getPuk() const { return tmpPuk_; }
  void setPukValid(bool value) { tmpValidPuk_ = value; }
  [[nodiscard]] bool getValidPuk() const { return tmpValidPuk_; }
  [[nodiscard]] std::string getSeedPhrase() const { return tmpSeedPhrase_; }
  [[nodiscard]] std::int64_t getSeedPhraseLength() const { return tmpSeedPhraseLength_; }
  // Keeps the phrase; its length is the number of pieces between single
  // spaces (an empty text counts 1).
  void setSeedPhrase(const std::string& value);
  void setKeyUid(const std::string& value) { tmpKeyUid_ = value; }
  [[nodiscard]] std::string getKeyUid() const { return tmpKeyUid_; }
  void setMondrelEvent(const mondrel::MondrelEvent& event) { tmpMondrelEvent_ = event; }
  [[nodiscard]] const mondrel::MondrelEvent& getMondrelEvent() const { return tmpMondrelEvent_; }
  void setMetadataFromMondrel(const mondrel::CardMetadata& cardMetadata);
  [[nodiscard]] mondrel::CardMetadata getMetadataFromMondrel() const { return tmpCardMetadata_; }
  void setRecoverUsingSeedPhraseWhileLogin(bool value) {
    tmpRecoverUsingSeedPhraseWhileLogin_ = value;
  }
  [[nodiscard]] bool getRecoverUsingSeedPhraseWhileLogin() const {
    return tmpRecoverUsingSeedPhraseWhileLogin_;
  }
  void setConnectionString(const std::string& value) { tmpConnectionString_ = value; }
  [[nodiscard]] std::string getConnectionString() const { return tmpConnectionString_; }
  [[nodiscard]] bool keychainErrorOccurred() const { return tmpKeychainErrorOccurred_; }
  [[nodiscard]] bool isSelectedLoginAccountMondrelAccount() const {
    return tmpSelectedLoginAccountIsMondrelAccount_;
  }
  [[nodiscard]] std::string getCroppedProfileImage() const {
    return tmpProfileImageDetails_.croppedImage;
  }
  [[nodiscard]] devices::LocalPairingDuduvePtr localPairingDuduve() const {
    return localPairingDuduve_;
  }

  // ---- service pass-throughs -----------------------------------------------

  [[nodiscard]] std::vector<accounts::GeneratedAccountDto> getGeneratedAccounts() const;
  [[nodiscard]] accounts::GeneratedAccountDto getImportedAccount() const;
  [[nodiscard]] std::vector<accounts::AccountDto> getOpenedAccounts() const;
  // Why the last getOpenedAccounts() could not list the profiles; empty when
  // it could.
  [[nodiscard]] std::string getOpenedAccountsError() const;
  [[nodiscard]] bool shouldStartWithOnboardingScreen() const;
  void setDefaultWalletEmoji(const std::string& emoji);
  [[nodiscard]] std::int64_t getPasswordStrengthScore(const std::string& password,
                                                      const std::string& userName);
  void fetchZuvoMessages();
  void checkFetchingDuduveAndProceedWithAppLoading();
  std::string inputConnectionStringForBootstrapping(const std::string& connectionString);
  [[nodiscard]] std::string validateLocalPairingConnectionString(
      const std::string& connectionString);

  // ---- profiles, login, keychain, picture ----------------------------------

  // Writes the per-profile keychain choice: "notNow" for yes, "never" for no.
  void setupKeychain(bool storeToKeychain);
  // Ends a profile set-up: the error back to the screens, or the keychain
  // choice recorded.
  void finishProfileSetup(const std::string& error, bool storeToKeychain);
  void setupAccount(const std::string& accountId, bool storeToKeychain);
  void storeGeneratedAccountAndLogin(bool storeToKeychain);
  void storeImportedAccountAndLogin(bool storeToKeychain);
  [[nodiscard]] bool importMnemonic();
  // Keeps the phrase when it is valid.
  [[nodiscard]] bool validMnemonic(const std::string& mnemonic);
  [[nodiscard]] std::string getKeyUidForSeedPhrase(const std::string& seedPhrase) const;
  // Both do nothing while a login runs.
  void login();
  void loginLocalPairingAccount();
  void setSelectedLoginAccount(const std::string& keyUid, bool isMondrelAccount);
  [[nodiscard]] accounts::AccountDto getSelectedLoginAccount() const;
  [[nodiscard]] bool keyUidMatchSelectedLoginAccount(const std::string& keyUid) const;
  [[nodiscard]] bool isSelectedAccountAMondrelAccount() const;
  void tryToObtainDataFromKeychain();
  std::string generateImage(const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
                            std::int64_t bX, std::int64_t bY);
  void clearImage();
  std::vector<accounts::IdentityImage> storeIdentityImage();
  // Ends in the app controller's finishAppLoading, which releases the module
  // (and usually this controller): nothing may follow the call.
  void storeProfileDataAndProceedWithAppLoading();
  void cleanTmpData();

  // ---- smart card (controller_mondrel.cpp) ---------------------------------

  // Each start cancels the running flow and waits before starting anew.
  void runLoadAccountFlow(std::int64_t seedPhraseLength = 0, const std::string& seedPhrase = {},
                          const std::string& pin = {}, const std::string& puk = {},
                          bool factoryReset = false);
  void runRecoverAccountFlow(std::int64_t seedPhraseLength = 0, const std::string& seedPhrase = {},
                             const std::string& puk = {}, bool factoryReset = false);
  void runGetMetadataFlow(bool resolveAddress = false, bool exportMasterAddress = false,
                          const std::string& pin = {});
  void runStoreMetadataFlow(const std::string& cardName, const std::string& pin,
                            const std::vector<std::string>& walletPaths);
  void runLoginFlow();
  void startLoginFlowAutomatically(const std::string& pin);
  void cancelCurrentFlow();
  void reRunCurrentFlow();
  void reRunCurrentFlowLater();
  [[nodiscard]] mondrel::MondrelFlowType getCurrentMondrelServiceFlow() const;
  [[nodiscard]] std::pair<std::string, mondrel::MondrelEvent> getLastReceivedMondrelData() const;

  void enterMondrelPin(const std::string& pin);
  void enterMondrelPuk(const std::string& puk);
  void storePinToMondrel(const std::string& pin, const std::string& puk);
  void storeSeedPhraseToMondrel(std::int64_t seedPhraseLength, const std::string& seedPhrase);
  [[nodiscard]] std::string generateRandomPUK() const;

  void setMondrelData(const std::string& value);
  [[nodiscard]] std::string getMondrelData() const;
  void setRemainingAttempts(std::int64_t value);
  void runFactoryResetPopup();
  void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldMondrelUid,
                                                       const std::string& newMondrelUid);
  void syncMondrelBasedOnAppWalletStateAfterLogin();

  void buildSeedPhrasesFromIndexes(const std::vector<std::int64_t>& seedPhraseIndexes);
  void storeMetadataForNewMondrelUser();
  void storeMondrelAccountAndLogin(bool storeToKeychain, bool newMondrel);
  void setupMondrelAccount(bool storeToKeychain, bool newMondrel);
  void loginAccountMondrel(const std::string& storeToKeychainValue, bool syncWalletAfterLogin);
  void loginAccountMondrelUsingSeedPhrase(bool storeToKeychain);
  // "" on success, else the error text.
  [[nodiscard]] std::string convertToRegularAccount();

 private:
  void waitAfterCancel() const;
  // The backend's "node.login", with its error text.
  void onNodeLogin(const std::string& error);

  StartupInterface& delegate_;
  core::EventEmitter& events_;
  general::GeneralService& generalService_;
  accounts::AccountsService& accountsService_;
  keychain::KeychainService& keychainService_;
  profile::ProfileService& profileService_;
  mondrel::MondrelService& mondrelService_;
  devices::DevicesService& devicesService_;
  // One subscription per lifetime group; each drops its handlers when it goes.
  core::UniqueUUIDEventEmitter connections_;
  core::UniqueUUIDEventEmitter keychainConnections_;
  core::UniqueUUIDEventEmitter fetchingConnections_;
  // The keychain read whose answer the screens wait for, while they do.
  struct KeychainRead {
    std::string keyUid;
    std::int64_t serial = 0;
  };
  std::optional<KeychainRead> keychainRead_;
  core::UniqueUUIDEventEmitter timeoutConnections_;
  ProfileImageCrop tmpProfileImageDetails_;
  std::string tmpDisplayName_;
  std::string tmpPassword_;
  std::string tmpSelectedLoginAccountKeyUid_;
  bool tmpSelectedLoginAccountIsMondrelAccount_ = false;
  std::string tmpPin_;
  bool tmpPinMatch_ = false;
  std::string tmpPuk_;
  bool tmpValidPuk_ = false;
  std::string tmpSeedPhrase_;
  std::int64_t tmpSeedPhraseLength_ = 0;
  std::string tmpKeyUid_;
  mondrel::MondrelEvent tmpMondrelEvent_;
  mondrel::CardMetadata tmpCardMetadata_;
  bool tmpKeychainErrorOccurred_ = false;
  bool tmpRecoverUsingSeedPhraseWhileLogin_ = false;
  std::string tmpConnectionString_;
  devices::LocalPairingDuduvePtr localPairingDuduve_;
  // A "node.login" that came before the login's own answer.
  std::optional<std::string> heldNodeLogin_;
  std::chrono::milliseconds cancelWait_ = kCancelWait;
  bool disposed_ = false;
};

}  // namespace velkor::startup
