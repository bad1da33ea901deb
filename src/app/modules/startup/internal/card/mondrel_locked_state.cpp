#include "app/modules/startup/internal/card/mondrel_locked_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelLockedState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::LostMondrelReplacement) c.cancelCurrentFlow();
}

void MondrelLockedState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::FirstRunNewUserNewMondrelKeys) c.runFactoryResetPopup();
}

}  // namespace velkor::startup
