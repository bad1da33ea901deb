/*
 * Pairs the shared kLoginRetry actions with the shared kLoginResolution card rows, the same two
 * tables as LoginNoPCSCServiceState, so both screens react alike.
 */
#include "app/modules/startup/internal/login/login_not_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginNotMondrelState::actionRows() const { return kLoginRetry; }

StartupFlowState::CardRows LoginNotMondrelState::cardRows() const { return kLoginResolution; }

}  // namespace velkor::startup
