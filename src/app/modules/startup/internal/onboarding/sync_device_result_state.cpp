/*
 * Binds the primary command to the controller's loginLocalPairingAccount; the row names no next
 * state and is not limited to a flow.
 */
#include "app/modules/startup/internal/onboarding/sync_device_result_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows SyncDeviceResultState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::PrimaryCommand, .run = call<&C::loginLocalPairingAccount>}});
  return kRows;
}

}  // namespace velkor::startup
