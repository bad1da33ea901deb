#include "app/modules/startup/internal/card/mondrel_locked_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelLockedState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::LostMondrelReplacement) controller.cancelCurrentFlow();
}

void MondrelLockedState::executePrimaryCommand(StartupController& controller) {
  if (flowType() == F::FirstRunNewUserNewMondrelKeys) controller.runFactoryResetPopup();
}

}  // namespace velkor::startup
