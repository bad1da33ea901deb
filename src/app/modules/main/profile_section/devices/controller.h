#pragma once

#include <string>
#include <string_view>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/profile_section/devices/io_interface.h"

namespace velkor::settings {
class SettingsService;
}
namespace velkor::devices {
class DevicesService;
}

namespace velkor::profile_section::devices {

// The devices page's road to the settings and devices services. Its seven
// subscriptions last for the page's life; `dispose` drops them so that no
// event reaches a deleted page.
class DevicesController {
 public:
  static constexpr std::string_view kAuthenticationId =
      "SyncingSection-AccountsModule-Authentication";

  DevicesController(DevicesInterface& delegate, core::EventEmitter& events,
                    settings::SettingsService& settingsService,
                    ::velkor::devices::DevicesService& devicesService);

  void init();
  void dispose() { events_.disconnect(); }

  [[nodiscard]] std::string getMyInstallationId() const;
  void asyncLoadDevices();
  void setInstallationName(const std::string& installationId, const std::string& name);
  // These three throw what the devices service throws.
  void syncAllDevices();
  void advertise();
  void enableDevice(const std::string& installationId, bool enable);
  void authenticateUser(const std::string& keyUid);
  [[nodiscard]] std::string validateConnectionString(const std::string& connectionString);
  [[nodiscard]] std::string getConnectionStringForBootstrappingAnotherDevice(
      const std::string& keyUid, const std::string& password);
  std::string inputConnectionStringForBootstrapping(const std::string& connectionString);

 private:
  DevicesInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  settings::SettingsService& settingsService_;
  ::velkor::devices::DevicesService& devicesService_;
};

}  // namespace velkor::profile_section::devices
