#include "app/modules/startup/internal/login/login_mondrel_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelEmptyState::getNextSecondaryState(StartupController& controller) {
  if (flowType() != F::AppLogin) return nullptr;
  controller.cancelCurrentFlow();
  auto welcome = next(S::WelcomeNewVelkorUser, *this, self());
  welcome->executeSecondaryCommand(controller);
  return welcome;
}

StatePtr LoginMondrelEmptyState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelEmptyState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelEmptyState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

StatePtr LoginMondrelEmptyState::resolveMondrelNextState(const std::string& responseType,
                                                         const mondrel::MondrelEvent& event,
                                                         StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
