#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/privacy/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section {

// The privacy and security page for QML: password change and checks, the
// seed phrase (shown after the user's authentication), the login secret in the keychain, messages
// from contacts only, backup. Keeps nothing; every read asks the page module. Created and owned by
// the page module; GUI thread only.
class PrivacyView : public qml::Bridged<PrivacyView> {
 public:
  static constexpr std::string_view kPasswordChanged = "passwordChanged";
  static constexpr std::string_view kMnemonicBackedUpChanged = "mnemonicBackedUpChanged";
  static constexpr std::string_view kMnemonicShownChanged = "mnemonicShownChanged";
  static constexpr std::string_view kMessagesFromContactsOnlyChanged =
      "messagesFromContactsOnlyChanged";
  static constexpr std::string_view kStoreToKeychainError = "storeToKeychainError";
  static constexpr std::string_view kStoreToKeychainSuccess = "storeToKeychainSuccess";

  [[nodiscard]] static const qml::BridgedType<PrivacyView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] PrivacyInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<PrivacyView> newView(PrivacyInterface& delegate);

  explicit PrivacyView(PrivacyInterface& delegate) : delegate_(delegate) {}

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }
  void emitMnemonicBackedUpSignal() { emitSignal(kMnemonicBackedUpChanged); }
  void emitMnemonicShownSignal() { emitSignal(kMnemonicShownChanged); }
  void emitPasswordChangedSignal(bool success, const std::string& errorMsg);
  void emitStoreToKeychainError(const std::string& errorDescription);
  void emitStoreToKeychainSuccess() { emitSignal(kStoreToKeychainSuccess); }
  void setMessagesFromContactsOnly(bool value);

 private:
  PrivacyInterface& delegate_;
};

}  // namespace velkor::profile_section
