#include "app/modules/startup/internal/onboarding/user_profile_import_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileImportSeedPhraseState::getNextPrimaryState(
    [[maybe_unused]] StartupController& c) {
  return createState(S::UserProfileEnterSeedPhrase, F::FirstRunNewUserImportSeedPhrase, self());
}

void UserProfileImportSeedPhraseState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) c.cancelCurrentFlow();
}

void UserProfileImportSeedPhraseState::executeSecondaryCommand(
    [[maybe_unused]] StartupController& c) {
  setFlowType(F::FirstRunNewUserImportSeedPhraseIntoMondrel);
  c.runLoadAccountFlow();
}

StatePtr UserProfileImportSeedPhraseState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
