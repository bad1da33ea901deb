/*
 * Supplies two rows for the primary button: the action moves to SyncDeviceResult, and the command
 * hands the controller its own connection string to start bootstrapping.
 */
#include "app/modules/startup/internal/onboarding/sync_device_with_sync_code_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows SyncDeviceWithSyncCodeState::actionRows() const {
  // The cast to void discards the bootstrapping call's return value; this state does not read it.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .next = S::SyncDeviceResult, .back = here},
       {.action = A::PrimaryCommand, .run = [](State&, C& controller) {
          (void)controller.inputConnectionStringForBootstrapping(controller.getConnectionString());
        }}});
  return kRows;
}

}  // namespace velkor::startup
