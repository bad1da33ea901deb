#pragma once

#include <string>
#include <vector>

namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::profile_section::zuvo_nodes {

// The messaging-node page's link to the node configuration: the configured
// nodes and saving one more. The page hears no event. Owned by the page
// module; GUI thread only.
class ZuvoNodesController {
 public:
  explicit ZuvoNodesController(
      node_configuration::NodeConfigurationService& nodeConfigurationService);
  ZuvoNodesController(const ZuvoNodesController&) = delete;
  ZuvoNodesController& operator=(const ZuvoNodesController&) = delete;

  [[nodiscard]] std::vector<std::string> getAllZuvoNodes() const;
  // False when the node configuration could not be stored.
  [[nodiscard]] bool saveNewZuvoNode(const std::string& address);

 private:
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
};

}  // namespace velkor::profile_section::zuvo_nodes
