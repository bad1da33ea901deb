#include "app/modules/startup/internal/login/login_no_pcsc_service_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginNoPCSCServiceState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginNoPCSCServiceState::getNextQuaternaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginNoPCSCServiceState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginNoPCSCServiceState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  c.runLoginFlow();
}

StatePtr LoginNoPCSCServiceState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
