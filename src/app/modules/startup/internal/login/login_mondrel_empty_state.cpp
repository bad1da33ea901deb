#include "app/modules/startup/internal/login/login_mondrel_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelEmptyState::getNextSecondaryState([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return nullptr;
  c.cancelCurrentFlow();
  auto welcome = next(S::WelcomeNewVelkorUser, *this, self());
  welcome->executeSecondaryCommand(c);
  return welcome;
}

StatePtr LoginMondrelEmptyState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelEmptyState::getNextQuaternaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelEmptyState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

StatePtr LoginMondrelEmptyState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
