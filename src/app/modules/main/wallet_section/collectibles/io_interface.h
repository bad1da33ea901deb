/*
 * Lists the calls an implementation of the collectibles grid answers, each with a default body
 * that runs unimplemented(). The detail page's module holds a reference to this type and uses it
 * to report that its view has loaded. Implementations override the methods they support.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "app_service/service/collectible/dto/ownership_data.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The collectibles grid's access interface. GUI thread only.
class CollectiblesInterface {
 public:
  CollectiblesInterface() = default;
  // Copying is deleted, so an implementation cannot be sliced by copying it through this base.
  CollectiblesInterface(const CollectiblesInterface&) = delete;
  CollectiblesInterface& operator=(const CollectiblesInterface&) = delete;
  virtual ~CollectiblesInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The defaults that return a value have no return statement and count on unimplemented() not
  // coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    unimplemented();
  }
  virtual void fetchOwnedCollectibles() { unimplemented(); }
  virtual void onFetchStarted(std::int64_t /*chainId*/, const std::string& /*address*/) {
    unimplemented();
  }
  virtual void setCollectibles(const std::vector<collectible::CollectiblesDataPtr>& /*data*/) {
    unimplemented();
  }
  virtual void appendCollectibles(std::int64_t /*chainId*/, const std::string& /*address*/,
                                  const collectible::CollectiblesData& /*data*/) {
    unimplemented();
  }
  virtual void resetCollectibles() { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual bool getHasCollectiblesCache() { unimplemented(); }
  // Called by the detail page's module from its viewDidLoad(), after it has marked itself as
  // loaded.
  virtual void currentCollectibleModuleDidLoad() { unimplemented(); }
};

}  // namespace velkor::wallet_section
