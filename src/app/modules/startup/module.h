#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/io_interface.h"
#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::core {
class EventEmitter;
}
namespace velkor::accounts {
class AccountsService;
struct AccountDto;
}  // namespace velkor::accounts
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

class View;
class StartupController;

// The module of the onboarding and login screens. Publishes its view as
// "startupModule", drives the state machine from the view's actions and the
// smart-card responses, and hands over to the app controller (its delegate)
// once the login went through. While the shared smart-card popup runs a
// flow (a factory reset) the module owns it, hosts it and leaves the card's
// responses to it. Owned by the app controller, which disposes of it after
// post-login loading. GUI thread only.
class Module final : public StartupInterface, public mondrel_popup::MondrelPopupDelegateInterface {
 public:
  // The keychain, accounts, general, profile, smart-card and devices services
  // go to the controller; none is owned.
  Module(DelegateInterface& delegate, core::EventEmitter& events,
         keychain::KeychainService& keychainService, accounts::AccountsService& accountsService,
         general::GeneralService& generalService, profile::ProfileService& profileService,
         mondrel::MondrelService& mondrelService, devices::DevicesService& devicesService);
  ~Module() override;

  void dispose() noexcept override;
  void load() override;
  [[nodiscard]] qml::QVariant getMondrelSharedModule() override;
  void onDisplayMondrelSharedModuleFlow() override;
  void onSharedMondreModuleFlowTerminated(bool lastStepInTheCurrentFlow) override;
  void moveToLoadingAppState() override;
  void moveToAppState() override;
  void moveToStartupState() override;
  void onBackActionClicked() override;
  void onPrimaryActionClicked() override;
  void onSecondaryActionClicked() override;
  void onTertiaryActionClicked() override;
  void onQuaternaryActionClicked() override;
  void onQuinaryActionClicked() override;
  void startUpUIRaised() override;
  void emitLogOut() override;
  [[nodiscard]] accounts::GeneratedAccountDto getImportedAccount() override;
  [[nodiscard]] std::string generateImage(const std::string& imageUrl, std::int64_t aX,
                                          std::int64_t aY, std::int64_t bX,
                                          std::int64_t bY) override;
  [[nodiscard]] std::string getCroppedProfileImage() override;
  void setDisplayName(const std::string& value) override;
  [[nodiscard]] std::string getDisplayName() override;
  void setPassword(const std::string& value) override;
  void setDefaultWalletEmoji(const std::string& emoji) override;
  [[nodiscard]] std::string getPassword() override;
  void setPin(const std::string& value) override;
  void setPuk(const std::string& value) override;
  [[nodiscard]] std::string getPin() override;
  [[nodiscard]] std::int64_t getPasswordStrengthScore(const std::string& password,
                                                      const std::string& userName) override;
  void emitStartupError(const std::string& error, StartupErrorType errType) override;
  [[nodiscard]] bool validMnemonic(const std::string& mnemonic) override;
  void importAccountSuccess() override;
  void setSelectedLoginAccount(const LoginAccountItem& item) override;
  void onNodeLogin(const std::string& error) override;
  void emitAccountLoginError(const std::string& error) override;
  void emitObtainingPasswordError(const std::string& errorDescription,
                                  const std::string& errorType) override;
  void emitObtainingPasswordSuccess(const std::string& password) override;
  void onMondrelResponse(const std::string& flowType, const mondrel::MondrelEvent& event) override;
  [[nodiscard]] bool checkRepeatedMondrelPinWhileTyping(const std::string& pin) override;
  [[nodiscard]] std::string getSeedPhrase() override;
  [[nodiscard]] std::string getMondrelData() override;
  void setMondrelData(const std::string& value) override;
  void setRemainingAttempts(std::int64_t value) override;
  void runFactoryResetPopup() override;
  void storeDefaultKeyPairForNewMondrelUser() override;
  void syncMondrelBasedOnAppWalletStateAfterLogin() override;
  void addToMondrelUidPairsToCheckForAChangeAfterLogin(const std::string& oldMondrelUid,
                                                       const std::string& newMondrelUid) override;
  void removeAllMondrelUidPairsForCheckingForAChangeAfterLogin() override;
  void onFetchingFromZuvoMessageReceived(std::uint64_t backedUpMsgClock,
                                         const std::string& sectionName, std::int64_t totalMessages,
                                         std::int64_t receivedMessageAtPosition) override;
  void finishAppLoading() override;
  void checkFetchingDuduveAndProceedWithAppLoading() override;
  void startAppAfterDelay() override;
  [[nodiscard]] std::string getConnectionString() override;
  void setConnectionString(const std::string& connectionString) override;
  [[nodiscard]] std::string validateLocalPairingConnectionString(
      const std::string& connectionString) override;
  void onLocalPairingDuduveUpdate(const devices::LocalPairingDuduve& duduve) override;
  void onReencryptionProcessStarted() override;
  void onReencryptionProcessFinished() override;

  [[nodiscard]] bool isSharedMondrelModuleFlowRunning() const {
    return mondrelSharedModule_ != nullptr;
  }
  [[nodiscard]] mondrel_popup::MondrelPopupInterface* mondrelSharedModule() const {
    return mondrelSharedModule_.get();
  }
  [[nodiscard]] View* view() const { return view_.get(); }
  [[nodiscard]] StartupController* controller() const { return controller_.get(); }

  // The wait for a backed-up profile after a restore.
  static constexpr std::int64_t kFetchingWaitMs = 30000;

 private:
  enum class Action : std::uint8_t { Primary, Secondary, Tertiary, Quaternary, Quinary };
  void runForwardAction(Action action);
  void logoutAndDisplayError(const std::string& error, StartupErrorType errType);
  void prepareAndInitFetchingData();
  void delayStartingApp();
  void createSharedMondrelModule();
  // Fills the view's list of generated key sets.
  void showGeneratedAccounts();
  // Leaves the process when the state machine lost its state: nothing can
  // be shown to the user any more.
  [[noreturn]] static void quitWithoutState(const char* message);

  DelegateInterface& delegate_;
  std::shared_ptr<View> view_;
  qml::QVariant viewVariant_;
  std::shared_ptr<StartupController> controller_;
  core::EventEmitter& events_;
  mondrel::MondrelService& mondrelService_;
  accounts::AccountsService& accountsService_;
  keychain::KeychainService& keychainService_;
  devices::DevicesService& devicesService_;
  // Held exactly while a shared popup flow runs.
  std::unique_ptr<mondrel_popup::MondrelPopupInterface> mondrelSharedModule_;
  // Cleared when the module goes; handlers whose calls may end the startup
  // phase check it before touching the module again.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor::startup
