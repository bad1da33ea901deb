#include "app/modules/startup/internal/card/mondrel_no_pcsc_service_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelNoPCSCServiceState::getNextPrimaryState(StartupController&) {
  return getBackState();
}

void MondrelNoPCSCServiceState::executeBackCommand(StartupController& controller) {
  controller.cancelCurrentFlow();
}

void MondrelNoPCSCServiceState::executePrimaryCommand(StartupController& controller) {
  controller.reRunCurrentFlow();
}

}  // namespace velkor::startup
