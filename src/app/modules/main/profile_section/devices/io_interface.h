/*
 * Declares the calls that meet at the devices page module. Requests from QML come in through the
 * view's slots, several of which are bound directly to members of this class, and results come
 * back from the controller through the on... and update... methods. The settings root uses the
 * loading, disposal and variant methods.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "app_service/service/devices/dto/local_pairing_duduve.h"
#include "codecs/devices/installation_dto.h"
#include "codecs/devices/local_pairing_event_type.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::profile_section::devices {

using shared::unimplemented;

// The devices page's access interface, through which its view, its
// controller and the settings root reach the page module. GUI thread only.
class DevicesInterface {
 public:
  // Copying is deleted because the view and the controller hold a reference to one particular
  // module; a copy would not be the object they call.
  DevicesInterface() = default;
  DevicesInterface(const DevicesInterface&) = delete;
  DevicesInterface& operator=(const DevicesInterface&) = delete;
  virtual ~DevicesInterface() = default;

  // The defaults are not pure virtual, so a class that leaves one out still compiles and runs
  // unimplemented() when it is called. The bodies with a return type have no return statement and
  // rely on unimplemented() not returning.
  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() const { unimplemented(); }
  virtual void updateOrAddDevice(const ::velkor::devices::InstallationDto& /*installation*/) {
    unimplemented();
  }
  virtual void updateInstallationName(const std::string& /*installationId*/,
                                      const std::string& /*name*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  [[nodiscard]] virtual std::string getMyInstallationId() { unimplemented(); }
  // The vector holds pointers, and an entry may be null; the page module skips those.
  virtual void onDevicesLoaded(
      const std::vector<::velkor::devices::InstallationPtr>& /*allDevices*/) {
    unimplemented();
  }
  virtual void onDevicesLoadingErrored() { unimplemented(); }
  virtual void loadDevices() { unimplemented(); }
  virtual void setInstallationName(const std::string& /*installationId*/,
                                   const std::string& /*name*/) {
    unimplemented();
  }
  virtual void syncAllDevices() { unimplemented(); }
  virtual void advertise() { unimplemented(); }
  virtual void enableDevice(const std::string& /*installationId*/, bool /*enable*/) {
    unimplemented();
  }
  virtual void authenticateUser(const std::string& /*keyUid*/) { unimplemented(); }
  virtual void onUserAuthenticated(const std::string& /*pin*/, const std::string& /*password*/,
                                   const std::string& /*keyUid*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string validateConnectionString(
      const std::string& /*connectionString*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getConnectionStringForBootstrappingAnotherDevice(
      const std::string& /*keyUid*/, const std::string& /*password*/) {
    unimplemented();
  }
  virtual std::string inputConnectionStringForBootstrapping(
      const std::string& /*connectionString*/) {
    unimplemented();
  }
  virtual void onLocalPairingEvent(::velkor::devices::LocalPairingEventType /*eventType*/,
                                   ::velkor::devices::LocalPairingAction /*action*/,
                                   const std::string& /*error*/) {
    unimplemented();
  }
  // The record is shared and const: the receiver may keep it and read later changes from it, but
  // cannot write to it.
  virtual void onLocalPairingDuduveUpdate(
      std::shared_ptr<const ::velkor::devices::LocalPairingDuduve> /*record*/) {
    unimplemented();
  }
};

}  // namespace velkor::profile_section::devices
