#pragma once

#include <string>
#include <vector>

namespace velkor::core {
class EventEmitter;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::profile_section::zuvo_nodes {

class ZuvoNodesInterface;

// The messaging-node page's link to the node configuration: the configured
// nodes and saving one more. The page hears no event and reads no setting;
// it is handed the bus and the settings like every settings page. Owned by
// the page module; GUI thread only.
class ZuvoNodesController {
 public:
  ZuvoNodesController(ZuvoNodesInterface& delegate, core::EventEmitter& events,
                      settings::SettingsService& settingsService,
                      node_configuration::NodeConfigurationService& nodeConfigurationService);
  ZuvoNodesController(const ZuvoNodesController&) = delete;
  ZuvoNodesController& operator=(const ZuvoNodesController&) = delete;

  [[nodiscard]] std::vector<std::string> getAllZuvoNodes() const;
  // False when the node configuration could not be stored.
  [[nodiscard]] bool saveNewZuvoNode(const std::string& address);

 private:
  [[maybe_unused]] ZuvoNodesInterface& delegate_;
  [[maybe_unused]] core::EventEmitter& events_;
  [[maybe_unused]] settings::SettingsService& settingsService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
};

}  // namespace velkor::profile_section::zuvo_nodes
