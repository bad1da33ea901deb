#pragma once

#include <memory>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"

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

// The popup's only link to services and the bus: hands card responses to the
// module while the popup lives and announces the popup's display and end
// under the host's identifier. Owned by the popup module. GUI thread only.
class MondrelPopupController : public std::enable_shared_from_this<MondrelPopupController> {
 public:
  MondrelPopupController(MondrelPopupInterface& delegate, std::string uniqueIdentifier,
                         core::EventEmitter& events, MondrelPopupServices services);
  ~MondrelPopupController();
  MondrelPopupController(const MondrelPopupController&) = delete;
  MondrelPopupController& operator=(const MondrelPopupController&) = delete;

  void init();
  // Drops the bus handlers; a handler already on its way calls nobody.
  void dispose() noexcept;

  [[nodiscard]] const std::string& uniqueIdentifier() const { return uniqueIdentifier_; }
  [[nodiscard]] const MondrelPopupServices& services() const { return services_; }

  void runFactoryReset();
  void cancelCurrentFlow();

  void emitDisplayPopup();
  // The host usually releases the popup from inside this call: callers touch
  // nothing of the popup afterwards.
  void emitFlowTerminated(bool lastStepInTheCurrentFlow, const std::string& keyUid,
                          const std::string& mondrelUid, const std::string& password = {});
  // False also when no accounts service was given.
  [[nodiscard]] bool verifyPassword(const std::string& password) const;

 private:
  MondrelPopupInterface& delegate_;
  std::string uniqueIdentifier_;
  core::UniqueUUIDEventEmitter events_;
  MondrelPopupServices services_;
  bool disposed_ = false;
};

}  // namespace velkor::mondrel_popup
