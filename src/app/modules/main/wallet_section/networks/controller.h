/*
 * Declares the controller that stands between the networks lists and the services. Reads go
 * straight to the network and settings services, while switching chains goes through the wallet
 * account service. Changes come back as an event that init subscribes to and forwards to the
 * delegate, so init must run before the lists can follow them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::network {
class NetworkService;
}
namespace velkor::wallet_account {
class WalletAccountService;
}
namespace velkor::settings {
class SettingsService;
}

namespace velkor::wallet_section {

class WalletSectionNetworksInterface;

// The networks lists' road to the chain list, the test-mode setting and the
// chain switches, and its one subscription, dropped by `dispose`.
class WalletSectionNetworksController {
 public:
  WalletSectionNetworksController(WalletSectionNetworksInterface& delegate,
                                  core::EventEmitter& events, network::NetworkService& network,
                                  wallet_account::WalletAccountService& accounts,
                                  settings::SettingsService& settings)
      : delegate_(delegate),
        events_(events),
        networkService_(network),
        walletAccountService_(accounts),
        settingsService_(settings) {}

  // Call it once: each call adds another handler, and each handler would refresh the lists.
  void init();
  void dispose() { events_.disconnect(); }
  [[nodiscard]] bool areTestNetworksEnabled() const;
  [[nodiscard]] std::vector<network::NetworkDtoPtr> getNetworks() const;
  void setNetworksState(const std::vector<std::int64_t>& chainIds, bool enable);

 private:
  // Like the services below, held by reference and not owned; it must outlive the subscription.
  WalletSectionNetworksInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  network::NetworkService& networkService_;
  wallet_account::WalletAccountService& walletAccountService_;
  settings::SettingsService& settingsService_;
};

}  // namespace velkor::wallet_section
