#include "app/modules/startup/internal/onboarding/welcome_state_new_user.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr WelcomeStateNewUser::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  return createState(S::UserProfileCreate, F::FirstRunNewUserNewKeys, self());
}

StatePtr WelcomeStateNewUser::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return createState(S::UserProfileImportSeedPhrase, F::General, self());
}

void WelcomeStateNewUser::executeBackCommand([[maybe_unused]] StartupController& c) {
  cancelFlowAndResumeLogin(c);
}

void WelcomeStateNewUser::executeSecondaryCommand([[maybe_unused]] StartupController& c) {
  setFlowType(F::FirstRunNewUserNewMondrelKeys);
  c.runLoadAccountFlow();
}

StatePtr WelcomeStateNewUser::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
