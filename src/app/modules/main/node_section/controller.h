#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/node_section/io_interface.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::node {
class NodeService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::node_section {

// The node console's road to the node services and its intake of the
// wallet, peer, stats and log-line signals; `dispose` drops them.
class NodeSectionController {
 public:
  NodeSectionController(NodeSectionInterface& delegate, core::EventEmitter& events,
                        settings::SettingsService& settingsService, node::NodeService& nodeService,
                        node_configuration::NodeConfigurationService& nodeConfigurationService);

  void init();
  void dispose() { events_.disconnect(); }
  void setPeers(const std::vector<std::string>& peers);
  [[nodiscard]] std::string sendRPCMessageRaw(const std::string& inputJSON);
  [[nodiscard]] bool setBloomFilterMode(bool enabled);
  [[nodiscard]] bool setBloomLevel(const std::string& level);
  [[nodiscard]] bool setV2LightMode(bool enabled);
  [[nodiscard]] bool getZuvoBloomFilterMode() const;
  [[nodiscard]] bool isV2LightMode() const;
  [[nodiscard]] bool isFullNode() const;
  [[nodiscard]] std::string getBloomLevel() const;
  [[nodiscard]] int getZuvoVersion() const;

 private:
  NodeSectionInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  node::NodeService& nodeService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
};

}  // namespace velkor::node_section
