/*
 * Connects the sync page to the mailserver, settings and node configuration services. Reads and
 * writes are forwarded as they come, and a change of the active mailserver is handed to the
 * delegate. The pinned mailserver is kept per fleet, so both pin calls first ask the node
 * configuration which fleet is in use.
 */
#include "app/modules/main/profile_section/sync/controller.h"

#include "app_service/service/mailservers/service.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section::sync {

SyncController::SyncController(
    SyncInterface& delegate, core::EventEmitter& events, settings::SettingsService& settingsService,
    node_configuration::NodeConfigurationService& nodeConfigurationService,
    mailservers::MailserversService& mailserversService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      nodeConfigurationService_(nodeConfigurationService),
      mailserversService_(mailserversService) {}

void SyncController::init() {
  // The handler holds a bare `this`, so it must not outlive the controller. Only the node address
  // is passed on.
  events_.on(mailservers::kEventActiveMailserverChanged,
             [this](const mailservers::ActiveMailserverChangedArgs& payload) {
               delegate_.onActiveMailserverChanged(payload.nodeAddress);
             });
}

std::vector<SyncItem> SyncController::getAllMailservers() const {
  // Copies the name and address of each entry into page items, in the service's order; no entries
  // give an empty list.
  std::vector<SyncItem> items;
  for (const auto& entry : mailserversService_.getAllMailservers()) {
    items.emplace_back(entry.name, entry.nodeAddress);
  }
  return items;
}

std::string SyncController::getPinnedMailserver() const {
  // The fleet is looked up on each call, so after a fleet change the answer is the pin of the new
  // fleet.
  return settingsService_.getPinnedMailserver(nodeConfigurationService_.getFleet());
}

void SyncController::pinMailserver(const std::string& mailserverID) {
  (void)settingsService_.pinMailserver(mailserverID, nodeConfigurationService_.getFleet());
}

std::string SyncController::saveNewMailserver(const std::string& name,
                                              const std::string& nodeAddress) {
  // The service's text answer goes back to the caller unchanged.
  return mailserversService_.saveMailserver(name, nodeAddress);
}

void SyncController::enableAutomaticSelection(bool value) {
  mailserversService_.enableAutomaticSelection(value);
}

bool SyncController::getUseMailservers() const { return settingsService_.getUseMailservers(); }

bool SyncController::setUseMailservers(bool value) {
  return settingsService_.saveUseMailservers(value);
}

}  // namespace velkor::profile_section::sync
