#include "app/modules/startup/internal/onboarding/user_profile_confirm_password_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileConfirmPasswordState::getNextPrimaryState(StartupController&) {
  return next(S::Biometrics, *this, self());
}

void UserProfileConfirmPasswordState::executePrimaryCommand(StartupController&) {}

}  // namespace velkor::startup
