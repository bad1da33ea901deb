/*
 * Shows QML the chain list and the test-network switch. Incoming records become rows of a model
 * that the view keeps for life, and load ends by reporting to the delegate. A switch from QML goes
 * to the delegate first, and the view then takes over whatever mode is in force.
 */
#include "app/modules/main/profile_section/wallet/networks/view.h"

namespace velkor::profile_section::wallet_networks {

const qml::BridgedType<WalletSettingsNetworksView>& WalletSettingsNetworksView::bridgedType() {
  using B = qml::BridgedType<WalletSettingsNetworksView>;
  using V = WalletSettingsNetworksView;
  using T = qml::QMetaType;
  static const B type{"View",
                      qml::QObject::staticMetaObject(),
                      {B::signal(kAreTestNetworksEnabledChanged), B::signal(kNetworksChanged)},
                      {B::slot("getAreTestNetworksEnabled", &V::getAreTestNetworksEnabled),
                       B::slot("toggleTestNetworksEnabled", &V::toggleTestNetworksEnabled),
                       B::slot("getNetworks", &V::getNetworks)},
                      {B::property("areTestNetworksEnabled", T::Bool, "getAreTestNetworksEnabled",
                                   {}, kAreTestNetworksEnabledChanged),
                       B::property("networks", T::QVariant, "getNetworks", {}, kNetworksChanged)}};
  return type;
}

std::shared_ptr<WalletSettingsNetworksView> WalletSettingsNetworksView::newView(
    WalletSettingsNetworksInterface& delegate) {
  return qml::makeBridged<WalletSettingsNetworksView>(delegate);
}

WalletSettingsNetworksView::WalletSettingsNetworksView(WalletSettingsNetworksInterface& delegate)
    : delegate_(delegate), networks_(WalletSettingsNetworksModel::newModel()) {}

void WalletSettingsNetworksView::load(const std::vector<network::NetworkDtoPtr>& networks) {
  std::vector<WalletSettingsNetworksItem> items;
  items.reserve(networks.size());
  for (const auto& network : networks) {
    // Null records are left out, so four records with one null reserve space for four and give
    // three rows.
    if (!network) continue;
    items.push_back(
        initItem(network->chainId, network->layer, network->chainName, network->iconURL));
  }
  networks_->setItems(std::move(items));
  // Has to follow setItems, so that whoever reacts to the report finds the new rows. An empty list
  // is reported too, otherwise a page without chains would not count as loaded.
  delegate_.viewDidLoad();
}

void WalletSettingsNetworksView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  qml::QObject::dispose();
  networks_->dispose();
}

void WalletSettingsNetworksView::setAreTestNetworksEnabled(bool value) {
  areTestNetworksEnabled_ = value;
  // Sent even when the value is unchanged. After a failed switch from false, the value read back
  // is false again, and the signal lets a control that has already flipped return to it.
  emitSignal(kAreTestNetworksEnabledChanged);
}

void WalletSettingsNetworksView::toggleTestNetworksEnabled() {
  // The module rebuilds the rows within this call, so the list changes before the switch's own
  // signal goes out.
  delegate_.toggleTestNetworksEnabled();
  // Read back: when the save failed the old mode is still in force.
  setAreTestNetworksEnabled(delegate_.areTestNetworksEnabled());
}

}  // namespace velkor::profile_section::wallet_networks
