#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/devices/installation_dto.h"

// The events of the devices service and their payloads. "localPairingEvent"
// carries a LocalPairingEventArgs and "localPairingDuduveUpdate" the
// service's own LocalPairingDuduve (dto folder).
namespace velkor::devices {

inline constexpr const char* kDevicesLoaded = "devicesLoaded";
inline constexpr const char* kDevicesErrorLoading = "devicesErrorLoading";
inline constexpr const char* kInstallationNameUpdated = "installationNameUpdated";
inline constexpr const char* kUpdateDevice = "updateDevice";
inline constexpr const char* kLocalPairingEvent = "localPairingEvent";
inline constexpr const char* kLocalPairingDuduveUpdate = "localPairingDuduveUpdate";

struct DevicesLoadedArgs : core::Args {
  std::vector<InstallationPtr> devices;
};

struct InstallationNameArgs : core::Args {
  std::string installationId;
  std::string name;
};

struct DeviceUpdateArgs : core::Args {
  InstallationPtr installation;
};

}  // namespace velkor::devices
