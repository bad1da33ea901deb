#include "app/modules/startup/internal/onboarding/notification_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr NotificationState::getNextPrimaryState(StartupController&) {
  return createState(S::Welcome, F::General, nullptr);
}

}  // namespace velkor::startup
