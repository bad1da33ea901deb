#include "app/modules/startup/internal/onboarding/user_profile_import_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileImportSeedPhraseState::getNextPrimaryState(StartupController&) {
  return createState(S::UserProfileEnterSeedPhrase, F::FirstRunNewUserImportSeedPhrase, self());
}

void UserProfileImportSeedPhraseState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) controller.cancelCurrentFlow();
}

void UserProfileImportSeedPhraseState::executeSecondaryCommand(StartupController& controller) {
  setFlowType(F::FirstRunNewUserImportSeedPhraseIntoMondrel);
  controller.runLoadAccountFlow();
}

StatePtr UserProfileImportSeedPhraseState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
