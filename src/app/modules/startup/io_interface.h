#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"
#include "app/modules/startup/models/login_account_item.h"
#include "app/modules/startup/startup_error_type.h"
#include "app_service/service/accounts/dto/generated_account_dto.h"
#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "app_service/service/mondrel/dto/mondrel_event.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::startup {

using shared::unimplemented;

// How the app controller, the startup view and the startup controller reach
// the startup module (onboarding and login screens). Each party holds this
// interface only; Module is the one implementation. GUI thread only.
class StartupInterface {
 public:
  StartupInterface() = default;
  StartupInterface(const StartupInterface&) = delete;
  StartupInterface& operator=(const StartupInterface&) = delete;
  virtual ~StartupInterface() = default;

  // Clears "startupModule" and releases the view, the controller and any
  // smart-card popup; a second call does nothing.
  virtual void dispose() { unimplemented(); }
  // Publishes "startupModule", starts the controller, sets the first state
  // and, as its last act, calls the delegate's startupDidLoad.
  virtual void load() { unimplemented(); }
  // The shared smart-card popup module as a variant; an empty variant when
  // no popup runs.
  [[nodiscard]] virtual qml::QVariant getMondrelSharedModule() { unimplemented(); }
  virtual void onDisplayMondrelSharedModuleFlow() { unimplemented(); }
  virtual void onSharedMondreModuleFlowTerminated(bool lastStepInTheCurrentFlow) {
    (void)lastStepInTheCurrentFlow;
    unimplemented();
  }
  virtual void moveToLoadingAppState() { unimplemented(); }
  virtual void moveToAppState() { unimplemented(); }
  virtual void moveToStartupState() { unimplemented(); }
  virtual void onBackActionClicked() { unimplemented(); }
  virtual void onPrimaryActionClicked() { unimplemented(); }
  virtual void onSecondaryActionClicked() { unimplemented(); }
  virtual void onTertiaryActionClicked() { unimplemented(); }
  virtual void onQuaternaryActionClicked() { unimplemented(); }
  virtual void onQuinaryActionClicked() { unimplemented(); }
  virtual void startUpUIRaised() { unimplemented(); }
  virtual void emitLogOut() { unimplemented(); }
  // A copy: changing it leaves the module's record alone.
  [[nodiscard]] virtual accounts::GeneratedAccountDto getImportedAccount() { unimplemented(); }
  [[nodiscard]] virtual std::string generateImage(const std::string& imageUrl, std::int64_t aX,
                                                  std::int64_t aY, std::int64_t bX,
                                                  std::int64_t bY) {
    (void)imageUrl, (void)aX, (void)aY, (void)bX, (void)bY;
    unimplemented();
  }
  [[nodiscard]] virtual std::string getCroppedProfileImage() { unimplemented(); }
  virtual void setDisplayName(const std::string& value) {
    (void)value;
    unimplemented();
  }
  [[nodiscard]] virtual std::string getDisplayName() { unimplemented(); }
  virtual void setPassword(const std::string& value) {
    (void)value;
    unimplemented();
  }
  virtual void setDefaultWalletEmoji(const std::string& emoji) {
    (void)emoji;
    unimplemented();
  }
  [[nodiscard]] virtual std::string getPassword() { unimplemented(); }
  virtual void setPin(const std::string& value) {
    (void)value;
    unimplemented();
  }
  virtual void setPuk(const std::string& value) {
    (void)value;
    unimplemented();
  }
  [[nodiscard]] virtual std::string getPin() { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getPasswordStrengthScore(const std::string& password,
                                                              const std::string& userName) {
    (void)password, (void)userName;
    unimplemented();
  }
  virtual void emitStartupError(const std::string& error, StartupErrorType errType) {
    (void)error, (void)errType;
    unimplemented();
  }
  [[nodiscard]] virtual bool validMnemonic(const std::string& mnemonic) {
    (void)mnemonic;
    unimplemented();
  }
  virtual void importAccountSuccess() { unimplemented(); }
  virtual void setSelectedLoginAccount(const LoginAccountItem& item) {
    (void)item;
    unimplemented();
  }
  // The result of a node login: empty on success, else the error text.
  virtual void onNodeLogin(const std::string& error) {
    (void)error;
    unimplemented();
  }
  virtual void emitAccountLoginError(const std::string& error) {
    (void)error;
    unimplemented();
  }
  virtual void emitObtainingPasswordError(const std::string& errorDescription,
                                          const std::string& errorType) {
    (void)errorDescription, (void)errorType;
    unimplemented();
  }
  virtual void emitObtainingPasswordSuccess(const std::string& password) {
    (void)password;
    unimplemented();
  }
  virtual void onMondrelResponse(const std::string& flowType, const mondrel::MondrelEvent& event) {
    (void)flowType, (void)event;
    unimplemented();
  }
  [[nodiscard]] virtual bool checkRepeatedMondrelPinWhileTyping(const std::string& pin) {
    (void)pin;
    unimplemented();
  }
  [[nodiscard]] virtual std::string getSeedPhrase() { unimplemented(); }
  [[nodiscard]] virtual std::string getMondrelData() { unimplemented(); }
  virtual void setMondrelData(const std::string& value) {
    (void)value;
    unimplemented();
  }
  virtual void setRemainingAttempts(std::int64_t value) {
    (void)value;
    unimplemented();
  }
  virtual void runFactoryResetPopup() { unimplemented(); }
  virtual void storeDefaultKeyPairForNewMondrelUser() { unimplemented(); }
  virtual void syncMondrelBasedOnAppWalletStateAfterLogin() { unimplemented(); }
  virtual void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldMondrelUid,
                                                               const std::string& newMondrelUid) {
    (void)oldMondrelUid, (void)newMondrelUid;
    unimplemented();
  }
  virtual void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() { unimplemented(); }
  virtual void onFetchingFromZuvoMessageReceived(std::uint64_t backedUpMsgClock,
                                                 const std::string& sectionName,
                                                 std::int64_t totalMessages,
                                                 std::int64_t receivedMessageAtPosition) {
    (void)backedUpMsgClock, (void)sectionName, (void)totalMessages, (void)receivedMessageAtPosition;
    unimplemented();
  }
  virtual void finishAppLoading() { unimplemented(); }
  virtual void checkFetchingDuduveAndProceedWithAppLoading() { unimplemented(); }
  virtual void startAppAfterDelay() { unimplemented(); }
  [[nodiscard]] virtual std::string getConnectionString() { unimplemented(); }
  virtual void setConnectionString(const std::string& connectionString) {
    (void)connectionString;
    unimplemented();
  }
  [[nodiscard]] virtual std::string validateLocalPairingConnectionString(
      const std::string& connectionString) {
    (void)connectionString;
    unimplemented();
  }
  virtual void onLocalPairingDuduveUpdate(const devices::LocalPairingDuduve& duduve) {
    (void)duduve;
    unimplemented();
  }
  virtual void onReencryptionProcessStarted() { unimplemented(); }
  virtual void onReencryptionProcessFinished() { unimplemented(); }
};

// The app controller's older name for the interface.
using AccessInterface = StartupInterface;

// What the startup module calls on its delegate, the app controller.
class DelegateInterface {
 public:
  virtual ~DelegateInterface() = default;

  // At the end of the module's load: the QML entry file loads and the
  // start-up screens are raised.
  virtual void startupDidLoad() = 0;
  // After the backend login: starts the messenger and hands over a held deep
  // link. Empty on success, else the error text (the module then calls
  // logout and shows it).
  [[nodiscard]] virtual std::string userLoggedIn(bool recoverAccount) = 0;
  virtual void logout() = 0;
  // Initialises the remaining services, loads the main module and releases
  // the startup module.
  virtual void finishAppLoading() = 0;

  // Smart-card bookkeeping during login, applied once the main module loaded.
  virtual void storeDefaultKeyPairForNewMondrelUser() = 0;
  virtual void syncMondrelBasedOnAppWalletStateAfterLogin() = 0;
  virtual void addToMondrelUidPairsToCheckForAChangeAfterLogin(
      const std::string& oldMondrelUid, const std::string& newMondrelUid) = 0;
  virtual void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() = 0;
};

}  // namespace velkor::startup
