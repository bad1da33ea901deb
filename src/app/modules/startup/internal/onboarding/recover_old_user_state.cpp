#include "app/modules/startup/internal/onboarding/recover_old_user_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr RecoverOldUserState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return createState(S::UserProfileEnterSeedPhrase, F::FirstRunOldUserImportSeedPhrase, self());
}

void RecoverOldUserState::executeSecondaryCommand([[maybe_unused]] StartupController& c) {
  setFlowType(F::FirstRunOldUserMondrelImport);
  c.runRecoverAccountFlow(0, {}, {}, false);
}

StatePtr RecoverOldUserState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
