#include "app/modules/main/profile_section/sync/module.h"

#include "app/modules/main/profile_section/zuvo_nodes/node_address.h"

namespace velkor::profile_section::sync {

SyncModule::SyncModule(ProfileSectionInterface& delegate, core::EventEmitter& events,
                       settings::SettingsService& settingsService,
                       node_configuration::NodeConfigurationService& nodeConfigurationService,
                       mailservers::MailserversService& mailserversService)
    : delegate_(delegate),
      view_(SyncView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<SyncController>(*this, events, settingsService,
                                                   nodeConfigurationService, mailserversService)) {}

SyncModule::~SyncModule() { dispose(); }

void SyncModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  // No bus event may reach the page once its view is gone.
  controller_->dispose();
  view_->dispose();
  viewVariant_.dispose();
}

void SyncModule::load() {
  controller_->init();
  view_->load();
}

void SyncModule::onActiveMailserverChanged(const std::string& nodeAddress) {
  view_->onActiveMailserverSet(nodeAddress);
}

void SyncModule::viewDidLoad() {
  view_->model().addItems(controller_->getAllMailservers());
  moduleLoaded_ = true;
  delegate_.syncModuleDidLoad();
}

bool SyncModule::isAutomaticSelection() { return controller_->getPinnedMailserver().empty(); }

std::string SyncModule::getMailserverNameForNodeAddress(const std::string& nodeAddress) {
  const std::string name = view_->model().getNameForNodeAddress(nodeAddress);
  return name.empty() ? "---" : name;
}

void SyncModule::setActiveMailserver(const std::string& mailserverID) {
  controller_->pinMailserver(mailserverID);
}

std::string SyncModule::saveNewMailserver(const std::string& name, const std::string& address) {
  if (name.find_first_not_of(" \t") == std::string::npos) return "Give the node a name.";
  if (std::string problem = zuvo_nodes::nodeAddressProblem(address); !problem.empty()) {
    return problem;
  }
  // Only a node the service stored gets a row.
  if (controller_->saveNewMailserver(name, address).empty()) {
    return "The node could not be saved. Try again.";
  }
  view_->model().addItem(initItem(name, address));
  return "";
}

void SyncModule::enableAutomaticSelection(bool value) {
  controller_->enableAutomaticSelection(value);
}

bool SyncModule::getUseMailservers() { return controller_->getUseMailservers(); }

void SyncModule::setUseMailservers(bool value) {
  if (controller_->setUseMailservers(value)) view_->emitUseMailserversChanged();
}

}  // namespace velkor::profile_section::sync
