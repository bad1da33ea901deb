/*
 * Turns the chain records of the network service into rows and spreads them over four list models
 * that QML reads as properties. Each update rebuilds the rows from scratch and refills the same
 * models, then signals every property. Taps go the other way: the full list works out what should
 * change, and the delegate is asked to do it.
 */
#include "app/modules/main/wallet_section/networks/view.h"

#include <algorithm>

namespace velkor::wallet_section {

// Each property finds its getter by slot name and has a signal that tells QML to read it again. No
// setter is among the slots, so on this type QML reads the flag and the lists, and asks for
// changes through toggleNetwork.
const qml::BridgedType<WalletSectionNetworksView>& WalletSectionNetworksView::bridgedType() {
  using B = qml::BridgedType<WalletSectionNetworksView>;
  using T = qml::QMetaType;
  using V = WalletSectionNetworksView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAreTestNetworksEnabledChanged), B::signal(kAllChanged), B::signal(kLayer1Changed),
       B::signal(kLayer2Changed), B::signal(kEnabledChanged)},
      {B::slot("getAreTestNetworksEnabled", &V::getAreTestNetworksEnabled),
       B::slot("getAll", &V::getAll), B::slot("getLayer1", &V::getLayer1),
       B::slot("getLayer2", &V::getLayer2), B::slot("getEnabled", &V::getEnabled),
       B::slot("toggleNetwork", &V::toggleNetwork, {"chainId"}),
       B::slot("getMainnetChainId", &V::getMainnetChainId),
       B::slot("getAllNetworksSupportedPrefix", &V::getAllNetworksSupportedPrefix)},
      {B::property("areTestNetworksEnabled", T::QVariant, "getAreTestNetworksEnabled", {},
                   kAreTestNetworksEnabledChanged),
       B::property("all", T::QVariant, "getAll", {}, kAllChanged),
       B::property("layer1", T::QVariant, "getLayer1", {}, kLayer1Changed),
       B::property("layer2", T::QVariant, "getLayer2", {}, kLayer2Changed),
       B::property("enabled", T::QVariant, "getEnabled", {}, kEnabledChanged)}};
  return type;
}

std::shared_ptr<WalletSectionNetworksView> WalletSectionNetworksView::newView(
    WalletSectionNetworksInterface& delegate) {
  return qml::makeBridged<WalletSectionNetworksView>(delegate);
}

// The models are created empty here and are never replaced. Later updates refill them, so a model
// that QML already holds keeps showing current rows.
WalletSectionNetworksView::WalletSectionNetworksView(WalletSectionNetworksInterface& delegate)
    : delegate_(delegate),
      all_(WalletSectionNetworksModel::newModel()),
      enabled_(WalletSectionNetworksModel::newModel()),
      layer1_(WalletSectionNetworksModel::newModel()),
      layer2_(WalletSectionNetworksModel::newModel()) {}

void WalletSectionNetworksView::load(const std::vector<network::NetworkDtoPtr>& networks) {
  // Filled before the callback, because viewDidLoad is the sign to others that the lists can be
  // read.
  setItems(networks);
  delegate_.viewDidLoad();
}

void WalletSectionNetworksView::setItems(const std::vector<network::NetworkDtoPtr>& networks) {
  // Needed before the first row is built, since a row's state depends on the whole list as well as
  // on its own flag. One chain off out of three makes this false for all three rows. An empty list
  // gives true, but then no row uses it.
  const bool allEnabled = std::all_of(networks.begin(), networks.end(),
                                      [](const auto& network) { return network->enabled; });
  std::vector<WalletSectionNetworksItem> rows;
  for (const auto& n : networks) {
    rows.push_back(WalletSectionNetworksItem::initItem(
        n->chainId, n->nativeCurrencyDecimals, n->layer, n->chainName, n->rpcURL,
        n->blockExplorerURL, n->nativeCurrencyName, n->nativeCurrencySymbol, n->isTest, n->enabled,
        n->iconURL, n->chainColor, n->shortName,
        networkEnabledToUxEnabledState(n->enabled, allEnabled)));
  }
  // Copies the matching rows in their original order and leaves the source whole for the next
  // filter.
  auto only = [&](auto keep) {
    std::vector<WalletSectionNetworksItem> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), keep);
    return kept;
  };
  // Passed as a copy, since the filters below still read rows. An enabled layer 2 chain lands in
  // all, layer2 and enabled; a chain on a layer other than 1 or 2 is in neither layer list.
  all_->setItems(rows);
  layer1_->setItems(only([](const auto& row) { return row.getLayer() == 1; }));
  layer2_->setItems(only([](const auto& row) { return row.getLayer() == 2; }));
  enabled_->setItems(only([](const auto& row) { return row.getIsEnabled(); }));
  // Sent after all four models are filled, so a handler for one list finds the others already
  // matching it.
  emitSignal(kAllChanged);
  emitSignal(kLayer1Changed);
  emitSignal(kLayer2Changed);
  emitSignal(kEnabledChanged);
}

void WalletSectionNetworksView::setAreTestNetworksEnabled(bool value) {
  areTestNetworksEnabled_ = value;
  emitSignal(kAreTestNetworksEnabledChanged);
}

void WalletSectionNetworksView::toggleNetwork(std::int64_t chainId) {
  // Asks the full list, because the rule may switch on chains that are off and so absent from
  // enabled_. The rows do not change here; they follow with the next setItems.
  const auto [chainIds, enable] = all_->networksToChangeStateOnUserActionFor(chainId);
  delegate_.setNetworksState(chainIds, enable);
}

void WalletSectionNetworksView::dispose() noexcept {
  // The braces copy the shared pointers, not the models, so these calls reach the real lists.
  for (const auto& model : {all_, enabled_, layer1_, layer2_}) model->dispose();
  qml::QObject::dispose();
}

}  // namespace velkor::wallet_section
