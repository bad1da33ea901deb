#include "app/modules/startup/internal/card/mondrel_not_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelNotMondrelState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::LostMondrelReplacement) controller.cancelCurrentFlow();
}

}  // namespace velkor::startup
