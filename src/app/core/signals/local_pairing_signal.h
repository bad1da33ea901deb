#pragma once

#include <memory>
#include <string>

#include "app/core/signals/remote_signals/signal.h"
#include "codecs/devices/installation_dto.h"
#include "codecs/devices/local_pairing_account_data.h"
#include "codecs/devices/local_pairing_event_type.h"

namespace velkor::core {

// "localPairing": one step of a device-to-device transfer. `accountData` is
// set only for a received account and `installation` only for a received
// installation, each when the event has "data". The account data holds the
// received password: never log it.
struct LocalPairingSignal : Signal {
  devices::LocalPairingEventType eventType = devices::LocalPairingEventType::EventUnknown;
  devices::LocalPairingAction action = devices::LocalPairingAction::ActionUnknown;
  std::string error;
  devices::LocalPairingAccountDataPtr accountData;
  devices::InstallationPtr installation;

  // Fails when "event" is missing or not an object. An event without "type"
  // is EventUnknown (it reports nothing the duduve could act on).
  [[nodiscard]] static std::shared_ptr<LocalPairingSignal> fromEvent(const SignalJson& signal);
};

}  // namespace velkor::core
