#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/sync/io_interface.h"
#include "app/modules/main/profile_section/sync/sync_item.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}
namespace velkor::mailservers {
class MailserversService;
}

namespace velkor::profile_section::sync {

// The history-node page's services and its one bus subscription, owned so
// that it goes with the page. A pin holds for the fleet in use at the call.
// GUI thread only.
class SyncController {
 public:
  SyncController(SyncInterface& delegate, core::EventEmitter& events,
                 settings::SettingsService& settingsService,
                 node_configuration::NodeConfigurationService& nodeConfigurationService,
                 mailservers::MailserversService& mailserversService);

  void init();
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::vector<SyncItem> getAllMailservers() const;
  [[nodiscard]] std::string getPinnedMailserver() const;
  void pinMailserver(const std::string& mailserverID);
  // The new node's id; "" when it was not stored.
  [[nodiscard]] std::string saveNewMailserver(const std::string& name,
                                              const std::string& nodeAddress);
  void enableAutomaticSelection(bool value);
  [[nodiscard]] bool getUseMailservers() const;
  [[nodiscard]] bool setUseMailservers(bool value);

 private:
  SyncInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
  mailservers::MailserversService& mailserversService_;
};

}  // namespace velkor::profile_section::sync
