/*
 * Describes one provider's state to QML and keeps it current. The bridged type ties each read-only
 * property to a getter slot and a change signal, and updateValues sends those signals as it stores
 * new values. Bindings on a single field are therefore notified only when that field differs.
 */
#include "app/modules/main/network_connection/network_connection_item.h"

namespace velkor::network_connection_module {

// The function-local static is built on the first call and shared by all items afterwards.
const qml::BridgedType<NetworkConnectionItem>& NetworkConnectionItem::bridgedType() {
  using B = qml::BridgedType<NetworkConnectionItem>;
  using T = qml::QMetaType;
  using I = NetworkConnectionItem;
  // Properties name their getter by string, so a renamed slot must be changed in both lists. The
  // empty braces stand where a setter would be named: QML can read these values but not write
  // them.
  static const B type{
      "NetworkConnectionItem",
      qml::QObject::staticMetaObject(),
      {B::signal(kCompletelyDownChanged), B::signal(kConnectionStateChanged),
       B::signal(kChainIdsChanged), B::signal(kLastCheckedAtChanged)},
      {B::slot("getCompletelyDown", &I::getCompletelyDown),
       B::slot("getConnectionState", &I::getConnectionState),
       B::slot("getChainIds", &I::getChainIds), B::slot("getLastCheckedAt", &I::getLastCheckedAt)},
      {B::property("completelyDown", T::Bool, "getCompletelyDown", {}, kCompletelyDownChanged),
       B::property("connectionState", T::Int, "getConnectionState", {}, kConnectionStateChanged),
       B::property("chainIds", T::QString, "getChainIds", {}, kChainIdsChanged),
       B::property("lastCheckedAt", T::QVariant, "getLastCheckedAt", {}, kLastCheckedAtChanged)}};
  return type;
}

std::shared_ptr<NetworkConnectionItem> NetworkConnectionItem::newNetworkConnectionItem(
    bool completelyDown, int connectionState, const std::string& chainIds,
    std::int64_t lastCheckedAt) {
  return qml::makeBridged<NetworkConnectionItem>(completelyDown, connectionState, chainIds,
                                                 lastCheckedAt);
}

// From (false, 0, "", 0) to (true, 0, "1", 50), three signals go out and connectionStateChanged
// stays silent.
void NetworkConnectionItem::updateValues(bool completelyDown, int connectionState,
                                         const std::string& chainIds, std::int64_t lastCheckedAt) {
  // Each value is stored before its signal, so a handler that reads it back gets the new one.
  // Fields further down still hold their old values at that moment.
  if (completelyDown_ != completelyDown) {
    completelyDown_ = completelyDown;
    emitSignal(kCompletelyDownChanged);
  }
  if (connectionState_ != connectionState) {
    connectionState_ = connectionState;
    emitSignal(kConnectionStateChanged);
  }
  if (chainIds_ != chainIds) {
    chainIds_ = chainIds;
    emitSignal(kChainIdsChanged);
  }
  if (lastCheckedAt_ != lastCheckedAt) {
    lastCheckedAt_ = lastCheckedAt;
    emitSignal(kLastCheckedAtChanged);
  }
}

}  // namespace velkor::network_connection_module
