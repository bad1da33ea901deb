/*
 * Ties each devices event name to the type of its payload, so that emitters and listeners share
 * one definition. Two payload types are only declared here, and code that reads their members
 * needs the dto headers as well.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "codecs/devices/installation_dto.h"

// The events of the devices service and their payloads. "localPairingEvent"
// carries a LocalPairingEventArgs and "localPairingDuduveUpdate" the
// service's own LocalPairingDuduve (dto folder).
namespace velkor::devices {

// Declared ahead because the event constants name these types before their definitions.
struct DeviceUpdateArgs;
struct DevicesLoadedArgs;
struct InstallationNameArgs;
struct LocalPairingDuduve;
struct LocalPairingEventArgs;

inline constexpr core::Event<DevicesLoadedArgs> kDevicesLoaded{"devicesLoaded"};
// Carries no payload, so a listener learns that loading failed but not why.
inline constexpr core::Event<core::NoPayload> kDevicesErrorLoading{"devicesErrorLoading"};
inline constexpr core::Event<InstallationNameArgs> kInstallationNameUpdated{
    "installationNameUpdated"};
inline constexpr core::Event<DeviceUpdateArgs> kUpdateDevice{"updateDevice"};
inline constexpr core::Event<LocalPairingEventArgs> kLocalPairingEvent{"localPairingEvent"};
inline constexpr core::Event<LocalPairingDuduve> kLocalPairingDuduveUpdate{
    "localPairingDuduveUpdate"};

struct DevicesLoadedArgs : core::Args {
  std::vector<InstallationPtr> devices;
};

// Carries the id and the name alone, not the whole installation record.
struct InstallationNameArgs : core::Args {
  std::string installationId;
  std::string name;
};

struct DeviceUpdateArgs : core::Args {
  InstallationPtr installation;
};

}  // namespace velkor::devices
