#pragma once

#include "app/modules/main/wallet_section/collectibles/current_collectible/io_interface.h"
#include "app_service/service/collectible/service.h"

namespace velkor::wallet_section {

// The detail page's lookups in the collectible service's cache, on the
// collectibles chain last handed over. Fetches nothing.
class CurrentCollectibleController {
 public:
  CurrentCollectibleController(CurrentCollectibleInterface& delegate,
                               collectible::CollectibleService& collectibles)
      : delegate_(delegate), collectibleService_(collectibles) {}

  void init() {}
  void setCurrentNetwork(network::NetworkDtoPtr network) { network_ = std::move(network); }
  [[nodiscard]] const network::NetworkDtoPtr& network() const { return network_; }
  [[nodiscard]] collectible::CollectibleDtoPtr getCollectible(
      const collectible::CollectibleUniqueId& id) const {
    return collectibleService_.getCollectible(network_->chainId, id);
  }
  [[nodiscard]] collectible::CollectionDtoPtr getCollection(const std::string& slug) const {
    return collectibleService_.getCollection(network_->chainId, slug);
  }

 private:
  [[maybe_unused]] CurrentCollectibleInterface& delegate_;
  collectible::CollectibleService& collectibleService_;
  network::NetworkDtoPtr network_;
};

}  // namespace velkor::wallet_section
