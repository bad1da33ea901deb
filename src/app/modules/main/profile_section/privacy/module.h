#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/modules/main/profile_section/io_interface.h"
#include "app/modules/main/profile_section/privacy/controller.h"
#include "app/modules/main/profile_section/privacy/io_interface.h"
#include "app/modules/main/profile_section/privacy/view.h"

namespace velkor::profile_section {

// What the keychain operation under way is for.
enum class KeychainActivityReason : std::uint8_t { StoreTo = 0, RemoveFrom = 1 };

// The privacy and security page: most operations pass straight to the
// services; the page itself decides which login secret goes to the
// keychain, when that is refused, and what "storeToKeychain" reads after.
// The seed phrase is read, checked and removed only while it is shown: from
// the user's authentication for it until it is hidden or removed.
// Owned by the settings root; GUI thread only.
class PrivacyModule final : public PrivacyInterface {
 public:
  PrivacyModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                settings::SettingsService& settingsService,
                keychain::KeychainService& keychainService, privacy::PrivacyService& privacyService,
                general::GeneralService& generalService);
  ~PrivacyModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  [[nodiscard]] qml::QVariant getModuleAsVariant() const override { return viewVariant_; }
  void viewDidLoad() override;
  [[nodiscard]] bool isMnemonicBackedUp() override { return controller_->isMnemonicBackedUp(); }
  [[nodiscard]] std::string getLinkPreviewWhitelist() override {
    return controller_->getLinkPreviewWhitelist();
  }
  void changePassword(const std::string& password, const std::string& newPassword) override {
    controller_->changePassword(password, newPassword);
  }
  [[nodiscard]] std::string getMnemonic() override;
  void removeMnemonic() override;
  [[nodiscard]] std::string getMnemonicWordAtIndex(std::int64_t index) override;
  void mnemonicBackedUp() override;
  void authenticateToShowMnemonic() override;
  void onSeedPhraseAuthenticated(bool authenticated) override;
  void hideMnemonic() override { setMnemonicShown(false); }
  [[nodiscard]] bool isMnemonicShown() override { return mnemonicShown_; }
  [[nodiscard]] bool checkMnemonicWord(std::int64_t index, const std::string& word) override;
  void onPasswordChanged(bool success, const std::string& errorMsg) override {
    view_->emitPasswordChangedSignal(success, errorMsg);
  }
  [[nodiscard]] bool getMessagesFromContactsOnly() override {
    return controller_->getMessagesFromContactsOnly();
  }
  void setMessagesFromContactsOnly(bool value) override;
  [[nodiscard]] bool validatePassword(const std::string& password) override {
    return controller_->validatePassword(password);
  }
  [[nodiscard]] std::int64_t getPasswordStrengthScore(const std::string& password) override;
  void onStoreToKeychainError(const std::string& errorDescription,
                              const std::string& errorType) override;
  void onStoreToKeychainSuccess(const std::string& data) override;
  void tryStoreToKeyChain() override {
    controller_->authenticateLoggedInUser(PrivacyController::kAuthenticationId);
  }
  void tryRemoveFromKeyChain() override;
  void onUserAuthenticated(const std::string& pin, const std::string& password,
                           const std::string& keyUid) override;
  [[nodiscard]] std::int64_t backupData() override { return controller_->backupData(); }

  [[nodiscard]] PrivacyView& view() const { return *view_; }
  [[nodiscard]] PrivacyController& controller() const { return *controller_; }
  [[nodiscard]] KeychainActivityReason keychainActivityReason() const {
    return keychainActivityReason_;
  }

 private:
  ProfileSectionInterface& delegate_;
  std::unique_ptr<PrivacyController> controller_;
  std::shared_ptr<PrivacyView> view_;
  qml::QVariant viewVariant_;
  void setMnemonicShown(bool shown);

  bool moduleLoaded_ = false;
  bool mnemonicShown_ = false;
  bool disposed_ = false;
  KeychainActivityReason keychainActivityReason_ = KeychainActivityReason::StoreTo;
};

}  // namespace velkor::profile_section
