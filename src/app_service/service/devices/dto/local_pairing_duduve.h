#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/core/eventemitter/args.h"
#include "app_service/service/devices/dto/local_pairing_event_args.h"
#include "codecs/accounts/account_dto.h"
#include "codecs/devices/installation_dto.h"

namespace velkor::devices {

// The side this device plays in a pairing.
enum class LocalPairingMode : std::uint8_t { Idle = 0, Sender = 1, Receiver = 2 };

enum class LocalPairingState : std::uint8_t { Idle = 0, Transferring = 1, Error = 2, Finished = 3 };

// The events of one pairing folded into a mode, a state and the data
// received. The devices service owns one and publishes it after every event
// as "localPairingDuduveUpdate"; screens may keep their own. Holds the
// received password: never log it.
struct LocalPairingDuduve : core::Args {
  LocalPairingMode mode = LocalPairingMode::Idle;
  LocalPairingState state = LocalPairingState::Idle;
  accounts::AccountDto account;
  std::string password;
  InstallationPtr installation = std::make_shared<const InstallationDto>();
  std::string error;
};

using LocalPairingDuduvePtr = std::shared_ptr<LocalPairingDuduve>;

// A new duduve, reset.
[[nodiscard]] LocalPairingDuduvePtr newLocalPairingDuduve();
// Only resets.
void setup(LocalPairingDuduve& duduve);
// Mode and state Idle, no error, an empty installation; the received account
// and password are kept.
void reset(LocalPairingDuduve& duduve);
// Folds one event in. A received-account or received-installation event
// without its data keeps what the duduve held.
void update(LocalPairingDuduve& duduve, const LocalPairingEventArgs& event);

}  // namespace velkor::devices
