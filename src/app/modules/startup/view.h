/*
 * Declares the object that the startup screens bind to, along with the application stages it
 * reports. The module calls the setters and emit methods, and QML calls the slots and reads the
 * properties; both sides meet in the private fields, which hold the last value pushed in. Objects
 * meant for QML are kept as a pair, a shared pointer for C++ and a QVariant for QML. The object is
 * usable only after setup(), and release() ends its use.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/startup/internal/state.h"
#include "app/modules/startup/internal/state_wrapper.h"
#include "app/modules/startup/models/fetching_data_model.h"
#include "app/modules/startup/models/generated_account_model.h"
#include "app/modules/startup/models/login_account_model.h"
#include "app/modules/startup/selected_login_account.h"
#include "app/modules/startup/startup_error_type.h"
#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::startup {

class StartupInterface;

// The stage of the application the screens show.
enum class AppState : std::uint8_t {
  // The numbers reach QML through appState and appStateChanged, so changing one changes what the
  // screens compare against. This is the stage a new view starts in.
  StartupState = 0,
  // Also the stage that follows a finished re-encryption.
  AppLoadingState = 1,
  MainAppState = 2,
  // Entered through onReencryptionProcessStarted().
  AppEncryptionProcessState = 3,
};

// Everything the onboarding and login screens see as "startupModule": the
// current state, the account lists, the selected login account, the smart-
// card data, the application stage and the device-transfer progress. Slots
// that need logic forward to the module; the module pushes changes in
// through the setters, which emit the signals. Owned by the startup module.
// GUI thread only.
class View : public qml::Bridged<View> {
 public:
  // The signal names, written once for the type table and the emissions.
  static constexpr std::string_view kStartUpUIRaised = "startUpUIRaised";
  // Carries the new stage as an integer, besides notifying the appState property.
  static constexpr std::string_view kAppStateChanged = "appStateChanged";
  static constexpr std::string_view kLogOut = "logOut";
  static constexpr std::string_view kGeneratedAccountsModelChanged =
      "generatedAccountsModelChanged";
  // Shared by the alias, address and public key properties, so they refresh together.
  static constexpr std::string_view kImportedAccountChanged = "importedAccountChanged";
  // Carries the message and the StartupErrorType as an integer.
  static constexpr std::string_view kStartupError = "startupError";
  static constexpr std::string_view kAccountImportSuccess = "accountImportSuccess";
  static constexpr std::string_view kSelectedLoginAccountChanged = "selectedLoginAccountChanged";
  static constexpr std::string_view kLoginAccountsModelChanged = "loginAccountsModelChanged";
  static constexpr std::string_view kAccountLoginError = "accountLoginError";
  static constexpr std::string_view kObtainingPasswordError = "obtainingPasswordError";
  static constexpr std::string_view kObtainingPasswordSuccess = "obtainingPasswordSuccess";
  static constexpr std::string_view kMondrelDataChanged = "mondrelDataChanged";
  static constexpr std::string_view kRemainingAttemptsChanged = "remainingAttemptsChanged";
  static constexpr std::string_view kDisplayMondrelSharedModuleFlow =
      "displayMondrelSharedModuleFlow";
  static constexpr std::string_view kDestroyMondrelSharedModuleFlow =
      "destroyMondrelSharedModuleFlow";
  // Sent after each init of the fetching model, even when the model object stays the same.
  static constexpr std::string_view kFetchingDataModelChanged = "fetchingDataModelChanged";
  // One signal serves all the local pairing properties, as they are read from a single object that
  // is replaced as a whole.
  static constexpr std::string_view kLocalPairingDuduveChanged = "localPairingDuduveChanged";
  static constexpr std::string_view kProfilesErrorChanged = "profilesErrorChanged";

  // The delegate is held by address and must outlive the view. setup() has to run before the list
  // setters or the local pairing getters are used.
  explicit View(StartupInterface& delegate);

  [[nodiscard]] static const qml::BridgedType<View>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] StartupInterface& delegate() const { return *delegate_; }
  [[nodiscard]] static std::shared_ptr<View> newView(StartupInterface& delegate);
  [[nodiscard]] std::string_view logTopic() const override { return "app-controller"; }

  // Finishes construction once the Qt side exists (wrapper connections).
  void setup() override;
  // Releases the owned objects, then the Qt side; a second call does nothing.
  void release() noexcept;

  // ---- for the module ------------------------------------------------------

  void setCurrentStartupState(StatePtr state);
  // Null before setup() and after release().
  [[nodiscard]] StatePtr currentStartupStateObj() const;
  void setGeneratedAccountList(const std::vector<GeneratedAccountItem>& items);
  void setLoginAccountsModelItems(const std::vector<LoginAccountItem>& items);
  // Updates what QML shows but does not inform the module; the way from QML to the module is
  // setSelectedLoginAccountByIndex().
  void setSelectedLoginAccount(const LoginAccountItem& item);
  // Setting the current stage again emits nothing. The same holds for the setters of the Mondrel
  // data, the remaining attempts and the profiles error.
  void setAppState(AppState state);
  [[nodiscard]] AppState appState() const { return appState_; }
  void setMondrelData(const std::string& value);
  void setRemainingAttempts(std::int64_t value);
  // The message the screens show in place of every screen when the stored
  // profiles cannot be read; empty otherwise.
  void setProfilesError(const std::string& message);
  void startUpUIRaised() const { emitSignal(kStartUpUIRaised); }
  void emitLogOut() const { emitSignal(kLogOut); }
  void emitDisplayMondrelSharedModuleFlow() const { emitSignal(kDisplayMondrelSharedModuleFlow); }
  void emitDestroyMondrelSharedModuleFlow() const { emitSignal(kDestroyMondrelSharedModuleFlow); }
  void emitStartupError(const std::string& error, StartupErrorType errType) const;
  void emitAccountLoginError(const std::string& error) const;
  void emitObtainingPasswordError(const std::string& errorDescription,
                                  const std::string& errorType) const;
  void emitObtainingPasswordSuccess(const std::string& password) const;
  void importAccountSuccess() const;
  // Null until createAndInitFetchingDataModel() is called, which setup() does not do, so callers
  // must check it.
  [[nodiscard]] const std::shared_ptr<FetchingDataModel>& fetchingDataModel() const {
    return fetchingDataModel_;
  }
  void createAndInitFetchingDataModel(const FetchingEntities& entities);
  // A null pointer keeps the data already held but still sends the change signal.
  void onLocalPairingDuduveUpdate(devices::LocalPairingDuduvePtr duduve);
  void onReencryptionProcessStarted() { setAppState(AppState::AppEncryptionProcessState); }
  // Goes on to loading, not back to the stage held before: a view that went from 0 to 3 ends at 1.
  void onReencryptionProcessFinished() { setAppState(AppState::AppLoadingState); }

  // Null before setup() and again after release(), which resets this pointer.
  [[nodiscard]] const std::shared_ptr<StartupStateWrapper>& stateWrapper() const {
    return currentStartupState_;
  }
  // Null before setup(). release() disposes the model but keeps the pointer, so a non-null result
  // does not show that the model is still live; the next two getters behave alike.
  [[nodiscard]] const std::shared_ptr<LoginAccountModel>& loginAccountsModel() const {
    return loginAccountsModel_;
  }
  [[nodiscard]] const std::shared_ptr<GeneratedAccountModel>& generatedAccountsModel() const {
    return generatedAccountsModel_;
  }
  [[nodiscard]] const std::shared_ptr<SelectedLoginAccount>& selectedLoginAccount() const {
    return selectedLoginAccount_;
  }

  // ---- QML slots -----------------------------------------------------------

  [[nodiscard]] qml::QVariant getCurrentStartupState() const { return currentStartupStateVariant_; }
  // True until the popup is accepted. It is a plain slot with no property or change signal, so QML
  // has to call it to learn the value.
  [[nodiscard]] bool showBeforeGetStartedPopup() const { return showBeforeGetStartedPopup_; }
  // Works one way: nothing sets the flag back to true, so the popup stays dismissed for the life
  // of this view.
  void beforeGetStartedPopupAccepted() { showBeforeGetStartedPopup_ = false; }
  [[nodiscard]] std::int64_t getAppState() const { return static_cast<std::int64_t>(appState_); }
  [[nodiscard]] qml::QVariant getGeneratedAccountsModel() const {
    return generatedAccountsModelVariant_;
  }
  // This getter and the next two ask the module on each call, so the view holds no account data
  // that could go stale.
  [[nodiscard]] std::string getImportedAccountAlias();
  [[nodiscard]] std::string getImportedAccountAddress();
  [[nodiscard]] std::string getImportedAccountPubKey();
  [[nodiscard]] qml::QVariant getSelectedLoginAccount() const {
    return selectedLoginAccountVariant_;
  }
  void setSelectedLoginAccountByIndex(std::int64_t index);
  [[nodiscard]] qml::QVariant getLoginAccountsModel() const { return loginAccountsModelVariant_; }
  [[nodiscard]] std::string getMondrelData() const { return mondrelData_; }
  [[nodiscard]] std::string getProfilesError() const { return profilesError_; }
  [[nodiscard]] std::int64_t getRemainingAttempts() const { return remainingAttempts_; }
  [[nodiscard]] qml::QVariant getFetchingDataModel() const;
  [[nodiscard]] std::int64_t getLocalPairingState() const;
  [[nodiscard]] std::string getLocalPairingError() const;
  [[nodiscard]] std::string getLocalPairingName() const;
  [[nodiscard]] std::int64_t getLocalPairingColorId() const;
  [[nodiscard]] std::string getLocalPairingColorHash() const;
  [[nodiscard]] std::string getLocalPairingImage() const;
  [[nodiscard]] std::string getLocalPairingInstallationId() const;
  [[nodiscard]] std::string getLocalPairingInstallationName() const;
  [[nodiscard]] std::string getLocalPairingInstallationDeviceType() const;

 private:
  // Not owned, set in the constructor and never null, since it is taken from a reference.
  StartupInterface* delegate_;
  bool showBeforeGetStartedPopup_ = true;
  std::shared_ptr<StartupStateWrapper> currentStartupState_;
  // Made once in setup() from the object above it, then copied out on each QML read; the object
  // has to live as long as QML uses the variant.
  qml::QVariant currentStartupStateVariant_;
  std::shared_ptr<GeneratedAccountModel> generatedAccountsModel_;
  qml::QVariant generatedAccountsModelVariant_;
  std::shared_ptr<SelectedLoginAccount> selectedLoginAccount_;
  qml::QVariant selectedLoginAccountVariant_;
  std::shared_ptr<LoginAccountModel> loginAccountsModel_;
  qml::QVariant loginAccountsModelVariant_;
  // Changed only through setAppState(), which keeps the field and the signal in step.
  AppState appState_ = AppState::StartupState;
  std::string mondrelData_;
  std::string profilesError_;
  // Starts below zero, so even a first call with 0 counts as a change and is announced.
  std::int64_t remainingAttempts_ = -1;
  // Made on demand, unlike the models above, and reused once it exists.
  std::shared_ptr<FetchingDataModel> fetchingDataModel_;
  qml::QVariant fetchingDataModelVariant_;
  // Filled in setup() and afterwards replaced only by a non-null pointer, which the unchecked
  // reads in the getters depend on.
  devices::LocalPairingDuduvePtr localPairingDuduve_;
};

}  // namespace velkor::startup
