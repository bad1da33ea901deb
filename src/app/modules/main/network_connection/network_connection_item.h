#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::network_connection_module {

// Whether one outside provider ("website") is reachable, for QML. The time
// of the last check goes to QML as a 64-bit value. Owned by the connection
// view; GUI thread only.
class NetworkConnectionItem : public qml::Bridged<NetworkConnectionItem> {
 public:
  static constexpr std::string_view kCompletelyDownChanged = "completelyDownChanged";
  static constexpr std::string_view kConnectionStateChanged = "connectionStateChanged";
  static constexpr std::string_view kChainIdsChanged = "chainIdsChanged";
  static constexpr std::string_view kLastCheckedAtChanged = "lastCheckedAtChanged";

  [[nodiscard]] static const qml::BridgedType<NetworkConnectionItem>& bridgedType();
  [[nodiscard]] static std::shared_ptr<NetworkConnectionItem> newNetworkConnectionItem(
      bool completelyDown, int connectionState, const std::string& chainIds,
      std::int64_t lastCheckedAt);

  NetworkConnectionItem(bool completelyDown, int connectionState, std::string chainIds,
                        std::int64_t lastCheckedAt)
      : completelyDown_(completelyDown),
        connectionState_(connectionState),
        chainIds_(std::move(chainIds)),
        lastCheckedAt_(lastCheckedAt) {}

  // Sets and announces each field that differs, in field order.
  void updateValues(bool completelyDown, int connectionState, const std::string& chainIds,
                    std::int64_t lastCheckedAt);
  void dispose() noexcept { qml::QObject::dispose(); }

  [[nodiscard]] bool getCompletelyDown() const { return completelyDown_; }
  [[nodiscard]] int getConnectionState() const { return connectionState_; }
  [[nodiscard]] std::string getChainIds() const { return chainIds_; }
  [[nodiscard]] std::int64_t lastCheckedAt() const { return lastCheckedAt_; }
  [[nodiscard]] qml::QVariant getLastCheckedAt() const { return qml::QVariant(lastCheckedAt_); }

 private:
  bool completelyDown_;
  int connectionState_;
  std::string chainIds_;
  std::int64_t lastCheckedAt_;
};

}  // namespace velkor::network_connection_module
