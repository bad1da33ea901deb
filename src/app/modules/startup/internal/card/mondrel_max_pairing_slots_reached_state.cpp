/*
 * Answers user actions with the shared card recovery rows, the same table that the state for
 * exhausted PIN retries returns.
 */
#include "app/modules/startup/internal/card/mondrel_max_pairing_slots_reached_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelMaxPairingSlotsReachedState::actionRows() const {
  return kOfferCardRecovery;
}

}  // namespace velkor::startup
