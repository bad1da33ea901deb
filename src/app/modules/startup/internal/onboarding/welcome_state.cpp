#include "app/modules/startup/internal/onboarding/welcome_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr WelcomeState::getNextPrimaryState(StartupController&) {
  return createState(S::WelcomeNewVelkorUser, F::General, self());
}

StatePtr WelcomeState::getNextSecondaryState(StartupController&) {
  return createState(S::WelcomeOldVelkorUser, F::General, self());
}

}  // namespace velkor::startup
