#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::accounts {
class AccountsService;
}
namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::wallet_account {

inline constexpr const char* kEventMondrelUidUpdated = "mondrelUidUpdated";
inline constexpr const char* kEventMondrelUnlocked = "mondrelUnlocked";

// Payload of both smart-card events.
struct MondrelArgs : core::Args {
  std::string keyUid;
  std::string oldMondrelUid;
  std::string mondrelUid;
};

// Keeps the wallet's accounts, keypairs and smart cards with their balances. For now it is the
// least the app controller needs: built once with what it will work from, initialised after login
// and released at shutdown; the service proper replaces it. GUI thread only.
class WalletAccountService {
 public:
  WalletAccountService(core::EventEmitter& events, core::ThreadPool& threadpool,
                       settings::SettingsService& settingsService,
                       accounts::AccountsService& accountsService,
                       token::TokenService& tokenService, network::NetworkService& networkService);
  WalletAccountService(const WalletAccountService&) = delete;
  WalletAccountService& operator=(const WalletAccountService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  // Replaces the card's uid in the wallet and announces "mondrelUidUpdated".
  void updateMondrelUid(const std::string& oldMondrelUid, const std::string& newMondrelUid);
  // Marks the card unlocked and announces "mondrelUnlocked".
  void setMondrelUnlocked(const std::string& keyUid, const std::string& mondrelUid);
  // Rebuilds the accounts' token balances; nothing to rebuild yet.
  void reloadAccountTokens() {}

  // The smart-card calls received so far, oldest first.
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& mondrelUidUpdates() const {
    return mondrelUidUpdates_;
  }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& mondrelsUnlocked() const {
    return mondrelsUnlocked_;
  }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  accounts::AccountsService& accountsService_;
  token::TokenService& tokenService_;
  network::NetworkService& networkService_;
  std::vector<std::pair<std::string, std::string>> mondrelUidUpdates_;
  std::vector<std::pair<std::string, std::string>> mondrelsUnlocked_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_account
