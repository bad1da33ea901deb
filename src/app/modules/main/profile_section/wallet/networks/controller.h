#pragma once

#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/wallet/networks/io_interface.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::network {
class NetworkService;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}

namespace velkor::profile_section::wallet_networks {

// The networks sub-page's road to the network, wallet account and settings
// services, and its subscription to network changes, which `dispose` drops.
class WalletSettingsNetworksController {
 public:
  WalletSettingsNetworksController(WalletSettingsNetworksInterface& delegate,
                                   core::EventEmitter& events,
                                   network::NetworkService& networkService,
                                   wallet_account::WalletAccountService& walletAccountService,
                                   settings::SettingsService& settingsService);

  void init();
  void dispose() { events_.disconnect(); }
  // Throws when the chain list cannot be read.
  [[nodiscard]] std::vector<network::NetworkDtoPtr> getNetworks();
  [[nodiscard]] bool areTestNetworksEnabled() const;
  void toggleTestNetworksEnabled();

 private:
  WalletSettingsNetworksInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  network::NetworkService& networkService_;
  wallet_account::WalletAccountService& walletAccountService_;
  settings::SettingsService& settingsService_;
};

}  // namespace velkor::profile_section::wallet_networks
