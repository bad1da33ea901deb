/*
 * Gives the collectibles module its access to the collectible and network services, in two
 * directions. Requests and lookups go straight to a service, while the service's progress comes
 * back as events that `init` routes to the delegate. The controller stores no collectibles itself,
 * so each lookup reflects what the service holds at that moment.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app_service/service/collectible/service.h"
#include "app_service/service/network/service.h"

namespace velkor::wallet_account {
// This and the next two services are only held as references, so their headers are not needed
// here.
class WalletAccountService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::network_connection {
class NetworkConnectionService;
}

namespace velkor::wallet_section {

// Declared, not included: the calls on it are made in the source file, which includes the full
// interface.
class CollectiblesInterface;

// The grid's road to the collectible service and its five subscriptions,
// dropped by `dispose`.
class CollectiblesController {
 public:
  // Only stores its arguments. No event is handled until `init` runs, so the delegate may still be
  // under construction at this point.
  CollectiblesController(CollectiblesInterface& delegate, core::EventEmitter& events,
                         collectible::CollectibleService& collectibles,
                         wallet_account::WalletAccountService& accounts,
                         network::NetworkService& network, node::NodeService& node,
                         network_connection::NetworkConnectionService& connection)
      : delegate_(delegate),
        events_(events),
        collectibleService_(collectibles),
        walletAccountService_(accounts),
        networkService_(network),
        nodeService_(node),
        networkConnectionService_(connection) {}

  void init();
  // The handlers capture `this` and call the delegate, so run this before either of them goes
  // away.
  void dispose() { events_.disconnect(); }
  // Needs no event to run: it can also be called directly to push the service's current record for
  // one address to the grid.
  void updateCollectibles(std::int64_t chainId, const std::string& address);
  // Returns nothing; the grid follows the fetch through the started, finished and error events.
  void fetchOwnedCollectibles(std::int64_t chainId, const std::vector<std::string>& addresses) {
    collectibleService_.fetchOwnedCollectibles(chainId, addresses);
  }
  [[nodiscard]] network::NetworkDtoPtr getNetwork() {
    return networkService_.getNetworkForCollectibles();
  }
  // An entry can be null, which is why `updateCollectibles` checks the first one before using it.
  [[nodiscard]] std::vector<collectible::CollectiblesDataPtr> getOwnedCollectibles(
      std::int64_t chainId, const std::vector<std::string>& addresses) {
    return collectibleService_.getOwnedCollectibles(chainId, addresses);
  }
  [[nodiscard]] collectible::CollectibleDtoPtr getCollectible(
      std::int64_t chainId, const collectible::CollectibleUniqueId& id) const {
    return collectibleService_.getCollectible(chainId, id);
  }
  [[nodiscard]] collectible::CollectionDtoPtr getCollection(std::int64_t chainId,
                                                            const std::string& slug) const {
    return collectibleService_.getCollection(chainId, slug);
  }
  // Answers from whether the address's collections are loaded, so it says nothing about how many
  // there are.
  [[nodiscard]] bool getHasCollectiblesCache(const std::string& address) const {
    return collectibleService_.areCollectionsLoaded(address);
  }

 private:
  CollectiblesInterface& delegate_;
  // Its own emitter wrapper, so `dispose` can drop this controller's subscriptions as a group.
  core::UniqueUUIDEventEmitter events_;
  collectible::CollectibleService& collectibleService_;
  [[maybe_unused]] wallet_account::WalletAccountService& walletAccountService_;
  network::NetworkService& networkService_;
  [[maybe_unused]] node::NodeService& nodeService_;
  [[maybe_unused]] network_connection::NetworkConnectionService& networkConnectionService_;
};

}  // namespace velkor::wallet_section
