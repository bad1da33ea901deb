#include "app/modules/startup/internal/login/login_no_pcsc_service_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginNoPCSCServiceState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginNoPCSCServiceState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginNoPCSCServiceState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginNoPCSCServiceState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  controller.runLoginFlow();
}

StatePtr LoginNoPCSCServiceState::resolveMondrelNextState(const std::string& responseType,
                                                          const mondrel::MondrelEvent& event,
                                                          StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
