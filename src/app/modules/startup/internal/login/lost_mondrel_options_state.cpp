#include "app/modules/startup/internal/login/lost_mondrel_options_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LostMondrelOptionsState::getNextSecondaryState(StartupController& controller) {
  if (!controller.isSelectedAccountAMondrelAccount()) return nullptr;
  return createState(S::UserProfileEnterSeedPhrase, F::LostMondrelConvertToRegularAccount, self());
}

void LostMondrelOptionsState::executeBackCommand(StartupController& controller) {
  if (controller.isSelectedAccountAMondrelAccount() &&
      inFlow(*this, {F::LostMondrelReplacement, F::AppLogin})) {
    controller.cancelCurrentFlow();
    controller.runLoginFlow();
  }
}

void LostMondrelOptionsState::executePrimaryCommand(StartupController& controller) {
  if (!controller.isSelectedAccountAMondrelAccount()) return;
  setFlowType(F::LostMondrelReplacement);
  controller.runLoadAccountFlow(0, {}, {}, {}, false);
}

StatePtr LostMondrelOptionsState::resolveMondrelNextState(const std::string& responseType,
                                                          const mondrel::MondrelEvent& event,
                                                          StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
