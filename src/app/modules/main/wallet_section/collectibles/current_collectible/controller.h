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
  // Looks the collectible and its collection up and hands both to the module.
  void update(const collectible::CollectibleUniqueId& id);

 private:
  CurrentCollectibleInterface& delegate_;
  collectible::CollectibleService& collectibleService_;
  network::NetworkDtoPtr network_;
};

}  // namespace velkor::wallet_section
