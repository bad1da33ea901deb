#pragma once

#include <cstdint>
#include <string>

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section {

using shared::unimplemented;

// The privacy and security page's access interface, through which its view,
// its controller and the settings root reach the page module. GUI thread
// only.
class PrivacyInterface {
 public:
  PrivacyInterface() = default;
  PrivacyInterface(const PrivacyInterface&) = delete;
  PrivacyInterface& operator=(const PrivacyInterface&) = delete;
  virtual ~PrivacyInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual bool isMnemonicBackedUp() { unimplemented(); }
  [[nodiscard]] virtual std::string getLinkPreviewWhitelist() { unimplemented(); }
  virtual void changePassword(const std::string& /*password*/, const std::string& /*newPassword*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getMnemonic() { unimplemented(); }
  virtual void removeMnemonic() { unimplemented(); }
  [[nodiscard]] virtual std::string getMnemonicWordAtIndex(std::int64_t /*index*/) {
    unimplemented();
  }
  virtual void mnemonicBackedUp() { unimplemented(); }
  // The seed phrase is handed out only after the user authenticated for it.
  virtual void authenticateToShowMnemonic() { unimplemented(); }
  virtual void onSeedPhraseAuthenticated(bool /*authenticated*/) { unimplemented(); }
  virtual void hideMnemonic() { unimplemented(); }
  [[nodiscard]] virtual bool isMnemonicShown() { unimplemented(); }
  [[nodiscard]] virtual bool checkMnemonicWord(std::int64_t /*index*/,
                                               const std::string& /*word*/) {
    unimplemented();
  }
  virtual void onPasswordChanged(bool /*success*/, const std::string& /*errorMsg*/) {
    unimplemented();
  }
  [[nodiscard]] virtual bool getMessagesFromContactsOnly() { unimplemented(); }
  virtual void setMessagesFromContactsOnly(bool /*value*/) { unimplemented(); }
  [[nodiscard]] virtual bool validatePassword(const std::string& /*password*/) { unimplemented(); }
  [[nodiscard]] virtual std::int64_t getPasswordStrengthScore(const std::string& /*password*/) {
    unimplemented();
  }
  virtual void onStoreToKeychainError(const std::string& /*errorDescription*/,
                                      const std::string& /*errorType*/) {
    unimplemented();
  }
  virtual void onStoreToKeychainSuccess(const std::string& /*data*/) { unimplemented(); }
  virtual void tryStoreToKeyChain() { unimplemented(); }
  virtual void tryRemoveFromKeyChain() { unimplemented(); }
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::int64_t backupData() { unimplemented(); }
};

}  // namespace velkor::profile_section
