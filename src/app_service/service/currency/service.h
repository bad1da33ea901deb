#pragma once

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/tasks/threadpool/thread_pool.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::token {
class TokenService;
}

namespace velkor::currency {

// Keeps the currency display formats. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class CurrencyService {
 public:
  CurrencyService(core::EventEmitter& events, core::ThreadPool& threadpool,
                  token::TokenService& tokenService, settings::SettingsService& settingsService);
  CurrencyService(const CurrencyService&) = delete;
  CurrencyService& operator=(const CurrencyService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  core::ThreadPool& threadpool_;
  token::TokenService& tokenService_;
  settings::SettingsService& settingsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::currency
