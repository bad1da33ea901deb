/*
 * Adds no rows of its own: actions come from the shared kLoginRetry table and card events from
 * kLoginResolution, so a change to either table reaches other login states too.
 */
#include "app/modules/startup/internal/login/login_no_pcsc_service_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginNoPCSCServiceState::actionRows() const { return kLoginRetry; }

StartupFlowState::CardRows LoginNoPCSCServiceState::cardRows() const { return kLoginResolution; }

}  // namespace velkor::startup
