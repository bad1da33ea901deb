#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::chat {
class ChatService;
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
namespace velkor::transaction {
class TransactionService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::stickers {

// Keeps the sticker market. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class StickersService {
 public:
  StickersService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  settings::SettingsService& settingsService,
                  wallet_account::WalletAccountService& walletAccountService,
                  transaction::TransactionService& transactionService,
                  network::NetworkService& networkService, chat::ChatService& chatService,
                  token::TokenService& tokenService);
  StickersService(const StickersService&) = delete;
  StickersService& operator=(const StickersService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  settings::SettingsService& settingsService_;
  wallet_account::WalletAccountService& walletAccountService_;
  transaction::TransactionService& transactionService_;
  network::NetworkService& networkService_;
  chat::ChatService& chatService_;
  token::TokenService& tokenService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::stickers
