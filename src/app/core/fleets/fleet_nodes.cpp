/*
 * Finds a node kind's key by its numeric value, so the table must keep the enumerators' order.
 */
#include "app/core/fleets/fleet_nodes.h"

#include <array>

namespace velkor::core {

std::string_view fleetNodesText(FleetNodes kind) {
  static constexpr std::array<std::string_view, 8> kTexts = {
      "boot", "mail", "rendezvous", "whisper", "zuvo", "libp2p", "websocket", "tcp/p2p/zuvo",
  };
  const auto index = static_cast<std::size_t>(kind);
  // A negative value casts to a huge index and fails this test too.
  return index < kTexts.size() ? kTexts[index] : std::string_view{};
}

}  // namespace velkor::core
