/*
 * Passes the page's two requests, reading the node addresses and storing a new one, straight to
 * the node configuration service and hands back its answers unchanged.
 */
#include "app/modules/main/profile_section/zuvo_nodes/controller.h"

#include "app_service/service/node_configuration/service.h"

namespace velkor::profile_section::zuvo_nodes {

ZuvoNodesController::ZuvoNodesController(
    ZuvoNodesInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      nodeConfigurationService_(nodeConfigurationService) {}

std::vector<std::string> ZuvoNodesController::getAllZuvoNodes() const {
  return nodeConfigurationService_.getAllZuvoNodes();
}

// Does not look at the address itself; the module runs nodeAddressProblem first and adds the row
// only after this returns true.
bool ZuvoNodesController::saveNewZuvoNode(const std::string& address) {
  return nodeConfigurationService_.saveNewZuvoNode(address);
}

}  // namespace velkor::profile_section::zuvo_nodes
