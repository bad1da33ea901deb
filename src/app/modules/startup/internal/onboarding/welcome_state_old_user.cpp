#include "app/modules/startup/internal/onboarding/welcome_state_old_user.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr WelcomeStateOldUser::getNextPrimaryState(StartupController&) {
  return createState(S::SyncDeviceWithSyncCode, F::FirstRunOldUserSyncCode, self());
}

StatePtr WelcomeStateOldUser::getNextSecondaryState(StartupController&) {
  return next(S::RecoverOldUser, *this, self());
}

void WelcomeStateOldUser::executeBackCommand(StartupController& controller) {
  cancelFlowAndResumeLogin(controller);
}

}  // namespace velkor::startup
