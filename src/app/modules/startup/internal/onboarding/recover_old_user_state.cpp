#include "app/modules/startup/internal/onboarding/recover_old_user_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr RecoverOldUserState::getNextTertiaryState(StartupController&) {
  return createState(S::UserProfileEnterSeedPhrase, F::FirstRunOldUserImportSeedPhrase, self());
}

void RecoverOldUserState::executeSecondaryCommand(StartupController& controller) {
  setFlowType(F::FirstRunOldUserMondrelImport);
  controller.runRecoverAccountFlow(0, {}, {}, false);
}

StatePtr RecoverOldUserState::resolveMondrelNextState(const std::string& responseType,
                                                      const mondrel::MondrelEvent& event,
                                                      StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
