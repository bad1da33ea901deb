#pragma once

#include "app/core/eventemitter/event_emitter.h"

namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::saved_address {

// Keeps the saved addresses. For now it is the least the app controller needs: built once
// with what it will work from, initialised after login and released at
// shutdown; the service proper replaces it. GUI thread only.
class SavedAddressService {
 public:
  SavedAddressService(core::EventEmitter& events, network::NetworkService& networkService,
                      settings::SettingsService& settingsService);
  SavedAddressService(const SavedAddressService&) = delete;
  SavedAddressService& operator=(const SavedAddressService&) = delete;

  void init();
  // Stands for `delete`; a second call does nothing.
  void dispose() noexcept;

  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  core::EventEmitter& events_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::saved_address
