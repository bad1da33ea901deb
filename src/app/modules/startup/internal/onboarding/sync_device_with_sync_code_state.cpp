#include "app/modules/startup/internal/onboarding/sync_device_with_sync_code_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr SyncDeviceWithSyncCodeState::getNextPrimaryState(StartupController&) {
  return next(S::SyncDeviceResult, *this, self());
}

void SyncDeviceWithSyncCodeState::executePrimaryCommand(StartupController& controller) {
  (void)controller.inputConnectionStringForBootstrapping(controller.getConnectionString());
}

}  // namespace velkor::startup
