#include "app/modules/startup/internal/card/mondrel_not_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelNotMondrelState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::LostMondrelReplacement) c.cancelCurrentFlow();
}

}  // namespace velkor::startup
