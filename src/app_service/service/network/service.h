#pragma once

#include <cstdint>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"

namespace velkor::settings {
class SettingsService;
}

namespace velkor::network {

// Keeps the chains the wallet works on. For now it is the least the app controller needs: built
// once with what it will work from, initialised after login and released at shutdown; the service
// proper replaces it. GUI thread only.
class NetworkService {
 public:
  NetworkService(core::EventEmitter& events, settings::SettingsService& settingsService);
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  // The chain ids of the current mode's networks and of all known ones; none
  // is known yet.
  [[nodiscard]] std::vector<std::int64_t> currentModeChainIds() const { return {}; }
  [[nodiscard]] std::vector<std::int64_t> allChainIds() const { return {}; }

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  settings::SettingsService& settingsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::network
