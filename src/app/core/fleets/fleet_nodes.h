#pragma once

#include <string_view>

namespace velkor::core {

// The kinds of node listed per fleet, by their key inside a fleet's entry of
// fleets.json.
enum class FleetNodes {
  Bootnodes = 0,  // "boot"
  Mailservers,    // "mail"
  Rendezvous,     // "rendezvous"
  Whisper,        // "whisper"
  Zuvo,           // "zuvo"
  LibP2P,         // "libp2p"
  Websocket,      // "websocket"
  ZuvoStore,      // "tcp/p2p/zuvo": the history nodes of messaging v2
};

[[nodiscard]] std::string_view fleetNodesText(FleetNodes kind);

}  // namespace velkor::core
