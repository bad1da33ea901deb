/*
 * Runs the messaging-node page by joining the controller, the view and its list model. Loading
 * goes through the view and comes back to viewDidLoad, which fills the list and reports to the
 * settings root. A new address is checked, stored and only then shown, so a refused or unsaved one
 * never becomes a row.
 */
#include "app/modules/main/profile_section/zuvo_nodes/module.h"

#include <utility>
#include <vector>

#include "app/modules/main/profile_section/zuvo_nodes/node_address.h"
#include "logging/logger.h"

namespace velkor::profile_section::zuvo_nodes {

namespace {
const logging::Logger kLog{""};
}

ZuvoNodesModule::ZuvoNodesModule(
    ProfileSectionInterface& delegate, core::EventEmitter& events,
    settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService)
    : delegate_(delegate),
      controller_(*this, events, settingsService, nodeConfigurationService),
      view_(ZuvoNodesView::newView(*this)),
      viewVariant_(*view_) {}

// Covers an owner that never called dispose; after an earlier call, the flag makes this one do
// nothing.
ZuvoNodesModule::~ZuvoNodesModule() { dispose(); }

void ZuvoNodesModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  view_->dispose();
  viewVariant_.dispose();
}

void ZuvoNodesModule::viewDidLoad() {
  std::vector<ZuvoNodesItem> items;
  // The controller returns its own vector by value, so the strings can be moved out of it.
  for (auto& address : controller_.getAllZuvoNodes()) items.push_back(initItem(std::move(address)));
  view_->model().addItems(items);
  // Set before the report, so that a delegate asking isLoaded() from within its handler gets true.
  moduleLoaded_ = true;
  delegate_.zuvoModuleDidLoad();
}

std::string ZuvoNodesModule::saveNewZuvoNode(const std::string& address) {
  if (std::string problem = nodeAddressProblem(address); !problem.empty()) return problem;
  if (!controller_.saveNewZuvoNode(address)) {
    kLog.error("the messaging node could not be saved");
    return "The node could not be saved. Try again.";
  }
  view_->model().addItem(initItem(address));
  return "";
}

}  // namespace velkor::profile_section::zuvo_nodes
