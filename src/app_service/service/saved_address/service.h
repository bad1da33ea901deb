#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "codecs/saved_address/saved_address_dto.h"

namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::saved_address {

inline constexpr core::Event<core::NoPayload> kEventSavedAddressChanged{"savedAddressChanged"};

// The wallet's address book: loaded from the backend with its ENS names
// refreshed on the ENS chain, changed through the backend, and read again when
// another device's change arrives. Every reload is announced as
// "savedAddressChanged". Backend calls block; GUI thread only.
class SavedAddressService {
 public:
  SavedAddressService(core::EventEmitter& events, network::NetworkService& networkService,
                      settings::SettingsService& settingsService);
  SavedAddressService(const SavedAddressService&) = delete;
  SavedAddressService& operator=(const SavedAddressService&) = delete;

  void init();
  // Marks the service released; it holds nothing to release. A second call
  // does nothing.
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

  // Test and main network entries alike, in the backend's order.
  [[nodiscard]] std::vector<SavedAddressDtoPtr> getSavedAddresses() const {
    return savedAddresses_;
  }
  // Both return "" on success, else the failure's message (and reload
  // nothing). `isTest` comes from the current test-networks setting.
  std::string createOrUpdateSavedAddress(const std::string& name, const std::string& address,
                                         bool favourite, const std::string& chainShortNames,
                                         const std::string& ens);
  std::string deleteSavedAddress(const std::string& address, const std::string& ens);

 private:
  void fetchAddresses();
  void updateAddresses();

  core::EventEmitter& events_;
  std::vector<SavedAddressDtoPtr> savedAddresses_;
  network::NetworkService& networkService_;
  settings::SettingsService& settingsService_;
  bool initialised_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::saved_address
