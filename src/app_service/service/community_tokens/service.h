#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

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

namespace velkor::community_tokens {

// Keeps the collectible contracts owned by communities. For now it is the least the app controller
// needs: built once with what it will work from, initialised after login and released at shutdown;
// the service proper replaces it. GUI thread only.
class CommunityTokensService {
 public:
  CommunityTokensService(core::EventEmitter& events, core::ThreadPool& threadpool,
                         transaction::TransactionService& transactionService,
                         token::TokenService& tokenService,
                         settings::SettingsService& settingsService,
                         wallet_account::WalletAccountService& walletAccountService);
  CommunityTokensService(const CommunityTokensService&) = delete;
  CommunityTokensService& operator=(const CommunityTokensService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  transaction::TransactionService& transactionService_;
  token::TokenService& tokenService_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::community_tokens
