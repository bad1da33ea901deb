#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/event.h"
#include "app/core/eventemitter/event_emitter.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::node {

inline constexpr core::Event<core::NoPayload> kEventNetworkConnected{"networkConnected"};
inline constexpr core::Event<core::NoPayload> kEventNetworkDisconnected{"networkDisconnected"};

// Whether the application is connected to the messaging network, decided by
// one fact: the messaging node has at least one peer. Keeps the last peer
// list it was given, announces each passage between no peer and some, reads
// the node's peers the way the active fleet needs, and passes the node
// console's raw requests through. Created by the app controller; GUI thread
// only.
class NodeService : public qml::Bridged<NodeService> {
 public:
  NodeService(core::EventEmitter& events, settings::SettingsService& settingsService,
              node_configuration::NodeConfigurationService& nodeConfigurationService);

  [[nodiscard]] static const qml::BridgedType<NodeService>& bridgedType();

  void peerSummaryChange(const std::vector<std::string>& peers);
  [[nodiscard]] bool isConnected() const { return connected_; }
  // Throws backend::RpcException when the backend call fails.
  [[nodiscard]] std::vector<std::string> fetchPeers() const;
  // The node console's request as it was typed; while the profile is being
  // migrated it is answered with a JSON-RPC error instead of reaching the store.
  [[nodiscard]] std::string sendRPCMessageRaw(const std::string& inputJSON) const;

 private:
  [[nodiscard]] static std::vector<std::string> zuvoV2Peers();
  [[nodiscard]] static std::vector<std::string> adminPeers();

  core::EventEmitter& events_;
  settings::SettingsService& settingsService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
  std::vector<std::string> peers_;
  bool connected_ = false;
};

}  // namespace velkor::node
