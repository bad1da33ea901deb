#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/privacy/io_interface.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::keychain {
class KeychainService;
}
namespace velkor::privacy {
class PrivacyService;
}
namespace velkor::general {
class GeneralService;
}

namespace velkor::profile_section {

// The privacy page's road to the settings, keychain, privacy and general
// services. Three subscriptions last for the page's life; two more wait for
// the answer to the page's own keychain request and end with it. Secrets
// pass through and are never kept. `dispose` drops every subscription.
class PrivacyController {
 public:
  // Who asked the shared authentication: the keychain store, or showing the
  // seed phrase.
  static constexpr std::string_view kAuthenticationId = "PrivacySectionModule-Authentication";
  static constexpr std::string_view kSeedPhraseAuthenticationId = "PrivacySectionModule-SeedPhrase";

  PrivacyController(PrivacyInterface& delegate, core::EventEmitter& events,
                    settings::SettingsService& settingsService,
                    keychain::KeychainService& keychainService,
                    privacy::PrivacyService& privacyService,
                    general::GeneralService& generalService);

  void init();
  void dispose();

  [[nodiscard]] std::string getLinkPreviewWhitelist() const;
  void changePassword(const std::string& password, const std::string& newPassword);
  [[nodiscard]] bool isMnemonicBackedUp() const;
  [[nodiscard]] std::string getMnemonic() const;
  void removeMnemonic();
  [[nodiscard]] std::string getMnemonicWordAtIndex(std::int64_t index) const;
  [[nodiscard]] bool getMessagesFromContactsOnly() const;
  bool setMessagesFromContactsOnly(bool value);
  [[nodiscard]] bool validatePassword(const std::string& password);
  [[nodiscard]] std::int64_t getPasswordStrengthScore(const std::string& password,
                                                      const std::string& userName);
  [[nodiscard]] std::int64_t backupData();
  void authenticateLoggedInUser(std::string_view requester);
  void storeToKeychain(const std::string& data);
  void removeFromKeychain(const std::string& key);
  // Waits for the answer to the keychain request of this serial only.
  void connectKeychain(std::int64_t serial);
  void disconnectKeychain();

  [[nodiscard]] bool awaitingKeychain() const { return awaitedSerial_.has_value(); }

 private:
  PrivacyInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  keychain::KeychainService& keychainService_;
  privacy::PrivacyService& privacyService_;
  general::GeneralService& generalService_;
  // The two keychain-answer subscriptions, made only while an answer is awaited.
  core::UniqueUUIDEventEmitter keychainEvents_;
  std::optional<std::int64_t> awaitedSerial_;
};

}  // namespace velkor::profile_section
