#pragma once

#include <array>
#include <string>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::token {
class TokenService;
}
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::ens {

// Keeps the user's ENS usernames. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class EnsService {
 public:
  EnsService(core::EventEmitter& events, core::ThreadPool& threadpool,
             settings::SettingsService& settingsService,
             wallet_account::WalletAccountService& walletAccountService,
             transaction::TransactionService& transactionService,
             network::NetworkService& networkService, token::TokenService& tokenService);
  EnsService(const EnsService&) = delete;
  EnsService& operator=(const EnsService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  // The content (scheme, host, path) an ENS name points to; three empty texts
  // while no name can be resolved.
  [[nodiscard]] std::array<std::string, 3> getResourceUrl(const std::string& username) const;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  transaction::TransactionService& transactionService_;
  network::NetworkService& networkService_;
  token::TokenService& tokenService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::ens
