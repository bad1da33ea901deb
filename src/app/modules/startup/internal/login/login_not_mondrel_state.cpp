#include "app/modules/startup/internal/login/login_not_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginNotMondrelState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginNotMondrelState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginNotMondrelState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginNotMondrelState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  controller.runLoginFlow();
}

StatePtr LoginNotMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
