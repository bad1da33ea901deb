/*
 * Declares the QML-facing object of the connection module. It owns the provider items and hands
 * them out in two forms, as plain references for C++ callers and as variants for the property
 * getters. Calls from QML that need work done go to the delegate, and updates come back through
 * updateNetworkConnectionDuduve.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/network_connection/io_interface.h"
#include "app/modules/main/network_connection/network_connection_item.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::network_connection_module {

// "networkConnectionModule" for QML: one item per outside provider and the
// retries. Owned by the connection module; GUI thread only.
class NetworkConnectionView : public qml::Bridged<NetworkConnectionView> {
 public:
  // This constant and the three below serve both the registration in bridgedType and the emit
  // calls, which keeps the two spellings identical. QML handlers depend on the text itself.
  static constexpr std::string_view kBlockchainChanged = "blockchainNetworkConnectionChanged";
  static constexpr std::string_view kCollectiblesChanged = "collectiblesNetworkConnectionChanged";
  static constexpr std::string_view kMarketValuesChanged = "marketValuesNetworkConnectionChanged";
  // Unlike the three change signals, this one carries the whole update as arguments.
  static constexpr std::string_view kDuduveUpdate = "networkConnectionDuduveUpdate";

  [[nodiscard]] static const qml::BridgedType<NetworkConnectionView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] NetworkConnectionInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<NetworkConnectionView> newView(
      NetworkConnectionInterface& delegate);

  explicit NetworkConnectionView(NetworkConnectionInterface& delegate);

  // There is nothing to prepare here, so loading reports back at once and the module counts as
  // loaded when this call returns.
  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  void updateNetworkConnectionDuduve(const std::string& website, bool completelyDown,
                                     int connectionState, const std::string& chainIds,
                                     std::int64_t lastCheckedAt);
  // The reference is to the view's own item, so it must not be kept beyond the view's lifetime
  // unless the item is otherwise owned.
  [[nodiscard]] NetworkConnectionItem& blockchains() const { return *blockchainNetworkConnection_; }
  [[nodiscard]] NetworkConnectionItem& collectibles() const {
    return *collectiblesNetworkConnection_;
  }
  [[nodiscard]] NetworkConnectionItem& market() const { return *marketValuesNetworkConnection_; }

  // Wraps the item object itself rather than its field values, so QML reads the fields through the
  // item's own properties.
  [[nodiscard]] qml::QVariant getBlockchainNetworkConnection() const {
    return qml::QVariant(*blockchainNetworkConnection_);
  }
  [[nodiscard]] qml::QVariant getCollectiblesNetworkConnection() const {
    return qml::QVariant(*collectiblesNetworkConnection_);
  }
  [[nodiscard]] qml::QVariant getMarketValuesNetworkConnection() const {
    return qml::QVariant(*marketValuesNetworkConnection_);
  }

 private:
  // The module that owns this view, held by reference; slots and load call into it, so it must
  // still exist whenever they run.
  NetworkConnectionInterface& delegate_;
  // The pointers are set in the constructor and not replaced afterwards; updates change the items
  // in place, so references handed out earlier see the new values.
  std::shared_ptr<NetworkConnectionItem> blockchainNetworkConnection_;
  std::shared_ptr<NetworkConnectionItem> collectiblesNetworkConnection_;
  std::shared_ptr<NetworkConnectionItem> marketValuesNetworkConnection_;
};

}  // namespace velkor::network_connection_module
