#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/global/process_quit.h"
#include "app/global/section_type.h"
#include "app/modules/main/profile_section/advanced/io_interface.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}

namespace velkor::profile_section::advanced {

using global::ProcessExit;

// The advanced page's services. Every read goes to a service at the call and
// every toggle reads the stored value first; a change the service accepted is
// reported to the module, a refused one only logged. The bus is used only to
// emit "toggleSection"; the wrapper is owned so that the page's handlers, should
// it ever get any, go with it. Owned by the page module; GUI thread only.
class AdvancedController {
 public:
  AdvancedController(AdvancedInterface& delegate, core::EventEmitter& events,
                     settings::SettingsService& settingsService,
                     node_configuration::NodeConfigurationService& nodeConfigurationService,
                     std::string telemetryServerUrl, ProcessExit exit);

  void init() {}
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::string getFleet() const;
  [[nodiscard]] std::string getBloomLevel() const;
  [[nodiscard]] bool getZuvoV2LightClientEnabled() const;
  [[nodiscard]] bool isZuvoV2StoreEnabled() const;
  [[nodiscard]] std::int64_t getLogMaxBackups() const;
  [[nodiscard]] bool isTelemetryEnabled() const;
  [[nodiscard]] bool isAutoMessageEnabled() const;
  [[nodiscard]] bool isDebugEnabled() const;

  void changeFleetTo(const std::string& fleet);
  void setBloomLevel(const std::string& bloomLevel);
  void setZuvoV2LightClientEnabled(bool enabled);
  void toggleZuvoV2Store();
  void setMaxLogBackups(std::int64_t value);
  void toggleTelemetry();
  void toggleAutoMessage();
  void toggleDebug();
  // Stores the three settings and ends the process once all three are
  // stored; otherwise logs which failed, announces the ones stored and the
  // app stays.
  void enableDeveloperFeatures();

  void toggleCommunitySection() { toggleSection(global::SectionType::Community); }
  void toggleWalletSection() { toggleSection(global::SectionType::Wallet); }
  void toggleBrowserSection() { toggleSection(global::SectionType::Browser); }
  void toggleNodeManagementSection() { toggleSection(global::SectionType::NodeManagement); }
  void toggleCommunitiesPortalSection() { toggleSection(global::SectionType::CommunitiesPortal); }

 private:
  void toggleSection(global::SectionType sectionType);
  // Stores the maker's address; fails when none is set.
  [[nodiscard]] bool turnTelemetryOn();

  AdvancedInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  node_configuration::NodeConfigurationService& nodeConfigurationService_;
  std::string telemetryServerUrl_;
  ProcessExit exit_;
};

}  // namespace velkor::profile_section::advanced
