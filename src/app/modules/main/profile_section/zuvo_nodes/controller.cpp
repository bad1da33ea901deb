#include "app/modules/main/profile_section/zuvo_nodes/controller.h"

#include "app_service/service/node_configuration/service.h"

namespace velkor::profile_section::zuvo_nodes {

ZuvoNodesController::ZuvoNodesController(
    node_configuration::NodeConfigurationService& nodeConfigurationService)
    : nodeConfigurationService_(nodeConfigurationService) {}

std::vector<std::string> ZuvoNodesController::getAllZuvoNodes() const {
  return nodeConfigurationService_.getAllZuvoNodes();
}

bool ZuvoNodesController::saveNewZuvoNode(const std::string& address) {
  return nodeConfigurationService_.saveNewZuvoNode(address);
}

}  // namespace velkor::profile_section::zuvo_nodes
