#pragma once

#include <string>

#include "app/core/eventemitter/args.h"
#include "codecs/devices/installation_dto.h"
#include "codecs/devices/local_pairing_account_data.h"
#include "codecs/devices/local_pairing_event_type.h"

namespace velkor::devices {

// One local-pairing event; the payload of "localPairingEvent". `accountData`
// comes with a received account, `installation` with a received
// installation; either may be absent.
struct LocalPairingEventArgs : core::Args {
  LocalPairingEventType eventType = LocalPairingEventType::EventUnknown;
  LocalPairingAction action = LocalPairingAction::ActionUnknown;
  std::string error;
  LocalPairingAccountDataPtr accountData;
  InstallationPtr installation;
};

}  // namespace velkor::devices
