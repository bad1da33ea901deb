/*
 * Answers user actions with the shared card recovery rows, just as the state for exhausted pairing
 * slots does.
 */
#include "app/modules/startup/internal/card/mondrel_max_pin_retries_reached_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelMaxPinRetriesReachedState::actionRows() const {
  return kOfferCardRecovery;
}

}  // namespace velkor::startup
