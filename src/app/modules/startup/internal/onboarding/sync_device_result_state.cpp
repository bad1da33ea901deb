#include "app/modules/startup/internal/onboarding/sync_device_result_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void SyncDeviceResultState::executePrimaryCommand(StartupController& controller) {
  controller.loginLocalPairingAccount();
}

}  // namespace velkor::startup
