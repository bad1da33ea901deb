/*
 * The calls that the detail page's controller and view make on their module, and that the module's
 * owner uses to drive it. Each method defaults to unimplemented(), so an implementation overrides
 * the ones it supports and a call to any other ends up there.
 */
#pragma once

#include <string>

#include "app/modules/shared/value_error.h"
#include "app_service/service/collectible/dto/collectible_dto.h"
#include "app_service/service/network/dto/network_dto.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The collectible detail page's access interface. GUI thread only.
class CurrentCollectibleInterface {
 public:
  CurrentCollectibleInterface() = default;
  CurrentCollectibleInterface(const CurrentCollectibleInterface&) = delete;
  CurrentCollectibleInterface& operator=(const CurrentCollectibleInterface&) = delete;
  virtual ~CurrentCollectibleInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // With no return statement here, the default relies on unimplemented() not returning.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void setCurrentNetwork(const network::NetworkDtoPtr& /*network*/) { unimplemented(); }
  virtual void update(const std::string& /*address*/, const codecs::UInt256& /*tokenId*/) {
    unimplemented();
  }
  virtual void setData(const collectible::CollectionDto& /*collection*/,
                       const collectible::CollectibleDto& /*collectible*/,
                       const network::NetworkDtoPtr& /*network*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
};

}  // namespace velkor::wallet_section
