/*
 * Defines what the networks module offers its view and controller, with each operation falling
 * back to unimplemented() until a subclass overrides it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The networks lists' access interface. GUI thread only.
class WalletSectionNetworksInterface {
 public:
  WalletSectionNetworksInterface() = default;
  // Copying is barred because others, such as the controller, hold a reference to this very
  // object.
  WalletSectionNetworksInterface(const WalletSectionNetworksInterface&) = delete;
  WalletSectionNetworksInterface& operator=(const WalletSectionNetworksInterface&) = delete;
  virtual ~WalletSectionNetworksInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // There is no return statement here, so unimplemented() must not come back to the caller.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void setNetworksState(const std::vector<std::int64_t>& /*chainIds*/, bool /*enable*/) {
    unimplemented();
  }
  virtual void refreshNetworks() { unimplemented(); }
};

}  // namespace velkor::wallet_section
