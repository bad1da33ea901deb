/*
 * Links the devices page to the rest of the program in both directions. init() turns events from
 * the devices service and the shared authentication popup into calls on the page module, while the
 * other methods carry the page's requests out to the settings and devices services. Authentication
 * is the one request that leaves as an event instead of a service call, and its answer returns
 * through a subscription made in init(), so init() has to run before an answer can be received.
 */
#include "app/modules/main/profile_section/devices/controller.h"

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app_service/service/devices/devices_events.h"
#include "app_service/service/devices/service.h"
#include "app_service/service/settings/service.h"

namespace velkor::profile_section::devices {

namespace svc = ::velkor::devices;

DevicesController::DevicesController(DevicesInterface& delegate, core::EventEmitter& events,
                                     settings::SettingsService& settingsService,
                                     svc::DevicesService& devicesService)
    : delegate_(delegate),
      events_(events),
      settingsService_(settingsService),
      devicesService_(devicesService) {}

// The handlers capture this and reach the module through delegate_, so dispose() must drop them
// before the controller or the module goes away.
void DevicesController::init() {
  events_.on(svc::kDevicesLoaded, [this](const svc::DevicesLoadedArgs& value) {
    delegate_.onDevicesLoaded(value.devices);
  });
  events_.on(svc::kDevicesErrorLoading, [this] { delegate_.onDevicesLoadingErrored(); });
  events_.on(svc::kUpdateDevice, [this](const svc::DeviceUpdateArgs& value) {
    // An update event may carry no installation; it is dropped here because the module takes a
    // reference and needs a real record.
    if (value.installation) delegate_.updateOrAddDevice(*value.installation);
  });
  events_.on(svc::kInstallationNameUpdated, [this](const svc::InstallationNameArgs& value) {
    delegate_.updateInstallationName(value.installationId, value.name);
  });
  events_.on(mondrel_popup::kSharedMondreModuleUserAuthenticated,
             [this](const mondrel_popup::SharedMondreModuleArgs& value) {
               // Other parts of the program can use the same popup event. An answer with another
               // identifier belongs to another request, and passing it on would give this page a
               // pin and password it did not ask for.
               if (value.uniqueIdentifier != kAuthenticationId) return;
               delegate_.onUserAuthenticated(value.pin, value.password, value.keyUid);
             });
  events_.on(svc::kLocalPairingEvent, [this](const svc::LocalPairingEventArgs& value) {
    delegate_.onLocalPairingEvent(value.eventType, value.action, value.error);
  });
  // The view keeps the service's record, which goes on changing.
  events_.on(svc::kLocalPairingDuduveUpdate,
             [this](std::shared_ptr<const svc::LocalPairingDuduve> value) {
               delegate_.onLocalPairingDuduveUpdate(std::move(value));
             });
}

std::string DevicesController::getMyInstallationId() const {
  return settingsService_.getInstallationId();
}

void DevicesController::asyncLoadDevices() { devicesService_.asyncLoadDevices(); }

void DevicesController::setInstallationName(const std::string& installationId,
                                            const std::string& name) {
  devicesService_.setInstallationName(installationId, name);
}

void DevicesController::syncAllDevices() { devicesService_.syncAllDevices(); }

void DevicesController::advertise() { devicesService_.advertise(); }

// One flag from QML picks between two service calls: ("a1", false) becomes disable("a1"). What
// either call throws passes through to the module, which reports it.
void DevicesController::enableDevice(const std::string& installationId, bool enable) {
  if (enable) {
    devicesService_.enable(installationId);
  } else {
    devicesService_.disable(installationId);
  }
}

// Returns before the user has answered. The identifier set here has to be the one the handler in
// init() compares with, or the answer would be ignored.
void DevicesController::authenticateUser(const std::string& keyUid) {
  auto args = std::make_shared<mondrel_popup::SharedMondreModuleAuthenticationArgs>();
  args->uniqueIdentifier = std::string(kAuthenticationId);
  args->keyUid = keyUid;
  events_.emit(mondrel_popup::kSharedMondreModuleAuthenticateUser, args);
}

std::string DevicesController::validateConnectionString(const std::string& connectionString) {
  return devicesService_.validateConnectionString(connectionString);
}

std::string DevicesController::getConnectionStringForBootstrappingAnotherDevice(
    const std::string& keyUid, const std::string& password) {
  return devicesService_.getConnectionStringForBootstrappingAnotherDevice(keyUid, password);
}

std::string DevicesController::inputConnectionStringForBootstrapping(
    const std::string& connectionString) {
  return devicesService_.inputConnectionStringForBootstrapping(connectionString);
}

}  // namespace velkor::profile_section::devices
