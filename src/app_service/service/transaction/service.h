#pragma once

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

// Keeps transfer history and pending transactions. For now it is the least the app controller
// needs: built once with what it will work from, initialised after login and released at shutdown;
// the service proper replaces it. GUI thread only.
class TransactionService {
 public:
  TransactionService(core::EventEmitter& events, core::ThreadPool& threadpool,
                     network::NetworkService& networkService,
                     settings::SettingsService& settingsService, token::TokenService& tokenService);
  TransactionService(const TransactionService&) = delete;
  TransactionService& operator=(const TransactionService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  token::TokenService& tokenService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::transaction
