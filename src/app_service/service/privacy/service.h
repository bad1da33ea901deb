#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/core/eventemitter/event_emitter.h"
#include "app_service/service/privacy/password_changed_args.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::accounts {
class AccountsService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::privacy {

// The account-security operations behind the privacy settings page: changing
// the profile password, checking a typed password, the seed-phrase backup
// state and its removal, single seed-phrase words, and the link-preview
// whitelist. Keeps no state of its own. Created by the app controller with
// the bus and the settings and accounts services (which must outlive it) and
// disposed at shutdown. GUI thread only; nothing raises out of it (failures
// are logged under "privacy-service"). Not shown to QML.
class PrivacyService : public qml::Bridged<PrivacyService> {
 public:
  [[nodiscard]] static std::shared_ptr<PrivacyService> newService(
      core::EventEmitter& events, settings::SettingsService& settingsService,
      accounts::AccountsService& accountsService);

  PrivacyService(core::EventEmitter& events, settings::SettingsService& settingsService,
                 accounts::AccountsService& accountsService);
  ~PrivacyService() override;

  [[nodiscard]] static const qml::BridgedType<PrivacyService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "privacy-service"; }

  void dispose() noexcept { qml::QObject::dispose(); }

  // True once the stored seed phrase has been removed.
  [[nodiscard]] bool isMnemonicBackedUp() const;
  [[nodiscard]] std::string getMnemonic() const;
  void removeMnemonic();
  // Word `index` (from 0) of the stored phrase split at single spaces; empty
  // and logged when there is no phrase or no such word.
  [[nodiscard]] std::string getMnemonicWordAtIndex(std::int64_t index) const;
  // The backend's whitelist as compact JSON text, or "".
  [[nodiscard]] std::string getLinkPreviewWhitelist() const;

  // Changes the password of the logged-in profile (both as typed). Always
  // ends with exactly one "passwordChanged" (PasswordChangedArgs), success
  // only when the backend confirmed the new password.
  void changePassword(const std::string& password, const std::string& newPassword);
  // Whether the typed password opens the default wallet account.
  [[nodiscard]] bool validatePassword(const std::string& password);

 private:
  // The first address the backend lists, or "".
  [[nodiscard]] std::string getDefaultAccount() const;
  [[nodiscard]] bool changeDatabasePassword(const std::string& password,
                                            const std::string& newPassword, std::string& errorMsg);

  core::EventEmitter& events_;
  settings::SettingsService& settingsService_;
  accounts::AccountsService& accountsService_;
};

}  // namespace velkor::privacy
