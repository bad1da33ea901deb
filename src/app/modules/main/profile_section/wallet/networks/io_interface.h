/*
 * Defines the calls that meet at the networks sub-page: the view reports loading and asks for a
 * mode switch, the controller asks for a refresh, and the owner loads and disposes. Default bodies
 * call unimplemented, so a missing override shows at run time.
 */
#pragma once

#include "app/modules/shared/value_error.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::wallet_networks {

using shared::unimplemented;

// The networks sub-page's access interface. GUI thread only.
class WalletSettingsNetworksInterface {
 public:
  WalletSettingsNetworksInterface() = default;
  // The view and the controller hold references to one implementer, which a copy would not
  // inherit.
  WalletSettingsNetworksInterface(const WalletSettingsNetworksInterface&) = delete;
  WalletSettingsNetworksInterface& operator=(const WalletSettingsNetworksInterface&) = delete;
  virtual ~WalletSettingsNetworksInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void refreshNetworks() { unimplemented(); }
  virtual void toggleTestNetworksEnabled() { unimplemented(); }
  [[nodiscard]] virtual bool areTestNetworksEnabled() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
};

}  // namespace velkor::profile_section::wallet_networks
