#include "app/modules/startup/internal/card/mondrel_no_pcsc_service_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelNoPCSCServiceState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  return getBackState();
}

void MondrelNoPCSCServiceState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.cancelCurrentFlow();
}

void MondrelNoPCSCServiceState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  c.reRunCurrentFlow();
}

}  // namespace velkor::startup
