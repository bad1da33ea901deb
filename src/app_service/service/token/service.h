#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::network {
class NetworkService;
}

namespace velkor::token {

// Keeps the token list and prices. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class TokenService {
 public:
  TokenService(core::EventEmitter& events, core::ThreadPool& threadpool,
               network::NetworkService& networkService);
  TokenService(const TokenService&) = delete;
  TokenService& operator=(const TokenService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  network::NetworkService& networkService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::token
