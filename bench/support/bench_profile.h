#pragma once

#include <string>

#include "app/core/fleets/fleet_configuration.h"

namespace velkor::bench {

// The shipped fleets file, read once.
const core::FleetConfiguration& shippedFleets();

// Resets the backend stand-in, opens `folder` and logs in a fresh profile
// there, with the fast key derivation the tests use.
void logInFreshProfile(const std::string& folder);

}  // namespace velkor::bench
