/*
 * Holds three provider items and routes each update to the one its website name selects. An update
 * first changes the item, then signals the matching view property, and last goes out as a general
 * signal with all its values. Refresh slots take the other direction and call the module through
 * its interface.
 */
#include "app/modules/main/network_connection/view.h"

#include "app_service/service/network_connection/service.h"

namespace velkor::network_connection_module {

const qml::BridgedType<NetworkConnectionView>& NetworkConnectionView::bridgedType() {
  using B = qml::BridgedType<NetworkConnectionView>;
  using T = qml::QMetaType;
  using V = NetworkConnectionView;
  // The get slots belong to the view, while the refresh slots point at interface methods and run
  // on what delegate() returns. Each property names its getter slot by string, so the two lists
  // must stay in step.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kBlockchainChanged), B::signal(kCollectiblesChanged),
       B::signal(kMarketValuesChanged),
       B::signal(kDuduveUpdate, {{"website", T::QString},
                                 {"completelyDown", T::Bool},
                                 {"connectionState", T::Int},
                                 {"chainIds", T::QString},
                                 {"lastCheckedAt", T::QVariant}})},
      {B::slot("getBlockchainNetworkConnection", &V::getBlockchainNetworkConnection),
       B::slot("getCollectiblesNetworkConnection", &V::getCollectiblesNetworkConnection),
       B::slot("getMarketValuesNetworkConnection", &V::getMarketValuesNetworkConnection),
       B::slot("refreshBlockchainValues", &NetworkConnectionInterface::refreshBlockchainValues),
       B::slot("refreshMarketValues", &NetworkConnectionInterface::refreshMarketValues),
       B::slot("refreshCollectiblesValues",
               &NetworkConnectionInterface::refreshCollectiblesValues)},
      {B::property("blockchainNetworkConnection", T::QVariant, "getBlockchainNetworkConnection", {},
                   kBlockchainChanged),
       B::property("collectiblesNetworkConnection", T::QVariant, "getCollectiblesNetworkConnection",
                   {}, kCollectiblesChanged),
       B::property("marketValuesNetworkConnection", T::QVariant, "getMarketValuesNetworkConnection",
                   {}, kMarketValuesChanged)}};
  return type;
}

std::shared_ptr<NetworkConnectionView> NetworkConnectionView::newView(
    NetworkConnectionInterface& delegate) {
  return qml::makeBridged<NetworkConnectionView>(delegate);
}

// All three items exist from the start, so the getters can dereference them without a check. Until
// a first update they read as not down, with state 0, no chain ids and a check time of 0.
NetworkConnectionView::NetworkConnectionView(NetworkConnectionInterface& delegate)
    : delegate_(delegate),
      blockchainNetworkConnection_(
          NetworkConnectionItem::newNetworkConnectionItem(false, 0, "", 0)),
      collectiblesNetworkConnection_(
          NetworkConnectionItem::newNetworkConnectionItem(false, 0, "", 0)),
      marketValuesNetworkConnection_(
          NetworkConnectionItem::newNetworkConnectionItem(false, 0, "", 0)) {}

void NetworkConnectionView::dispose() noexcept {
  // The qualified name reaches the base class version; a plain dispose() would call this method
  // again. The view goes first and its items after it, and the shared pointers stay set.
  qml::QObject::dispose();
  blockchainNetworkConnection_->dispose();
  collectiblesNetworkConnection_->dispose();
  marketValuesNetworkConnection_->dispose();
}

// For the market name, only the market item changes; then marketValuesNetworkConnectionChanged and
// the general signal follow, in that order.
void NetworkConnectionView::updateNetworkConnectionDuduve(const std::string& website,
                                                          bool completelyDown, int connectionState,
                                                          const std::string& chainIds,
                                                          std::int64_t lastCheckedAt) {
  // Stays null for a name that matches none of the three, and that case skips the item update
  // below.
  NetworkConnectionItem* item = nullptr;
  std::string_view changed;
  if (website == network_connection::kBlockchains) {
    item = blockchainNetworkConnection_.get();
    changed = kBlockchainChanged;
  } else if (website == network_connection::kCollectibles) {
    item = collectiblesNetworkConnection_.get();
    changed = kCollectiblesChanged;
  } else if (website == network_connection::kMarket) {
    item = marketValuesNetworkConnection_.get();
    changed = kMarketValuesChanged;
  }
  if (item != nullptr) {
    // The item sends its own field signals during this call, before the view's signal goes out.
    item->updateValues(completelyDown, connectionState, chainIds, lastCheckedAt);
    // Sent even when no field differed, and the property still refers to the same item object.
    emitSignal(changed);
  }
  // Outside the condition on purpose of reach: an update with an unknown website name still gets
  // to QML this way. The values must keep the order of the parameters declared for this signal in
  // bridgedType.
  emitSignal(kDuduveUpdate,
             {qml::QVariant(website), qml::QVariant(completelyDown), qml::QVariant(connectionState),
              qml::QVariant(chainIds), qml::QVariant(lastCheckedAt)});
}

}  // namespace velkor::network_connection_module
