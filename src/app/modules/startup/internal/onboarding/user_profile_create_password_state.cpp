#include "app/modules/startup/internal/onboarding/user_profile_create_password_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileCreatePasswordState::getNextPrimaryState(StartupController&) {
  return next(S::UserProfileConfirmPassword, *this, self());
}

void UserProfileCreatePasswordState::executeBackCommand(StartupController& controller) {
  controller.setPassword({});
}

}  // namespace velkor::startup
