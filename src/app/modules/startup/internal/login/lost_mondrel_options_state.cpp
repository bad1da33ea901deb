#include "app/modules/startup/internal/login/lost_mondrel_options_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LostMondrelOptionsState::getNextSecondaryState([[maybe_unused]] StartupController& c) {
  if (!c.isSelectedAccountAMondrelAccount()) return nullptr;
  return createState(S::UserProfileEnterSeedPhrase, F::LostMondrelConvertToRegularAccount, self());
}

void LostMondrelOptionsState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (c.isSelectedAccountAMondrelAccount() &&
      inFlow(*this, {F::LostMondrelReplacement, F::AppLogin})) {
    c.cancelCurrentFlow();
    c.runLoginFlow();
  }
}

void LostMondrelOptionsState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (!c.isSelectedAccountAMondrelAccount()) return;
  setFlowType(F::LostMondrelReplacement);
  c.runLoadAccountFlow(0, {}, {}, {}, false);
}

StatePtr LostMondrelOptionsState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
