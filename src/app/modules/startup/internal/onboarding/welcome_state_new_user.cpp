#include "app/modules/startup/internal/onboarding/welcome_state_new_user.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr WelcomeStateNewUser::getNextPrimaryState(StartupController&) {
  return createState(S::UserProfileCreate, F::FirstRunNewUserNewKeys, self());
}

StatePtr WelcomeStateNewUser::getNextTertiaryState(StartupController&) {
  return createState(S::UserProfileImportSeedPhrase, F::General, self());
}

void WelcomeStateNewUser::executeBackCommand(StartupController& controller) {
  cancelFlowAndResumeLogin(controller);
}

void WelcomeStateNewUser::executeSecondaryCommand(StartupController& controller) {
  setFlowType(F::FirstRunNewUserNewMondrelKeys);
  controller.runLoadAccountFlow();
}

StatePtr WelcomeStateNewUser::resolveMondrelNextState(const std::string& responseType,
                                                      const mondrel::MondrelEvent& event,
                                                      StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
