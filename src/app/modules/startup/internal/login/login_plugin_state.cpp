#include "app/modules/startup/internal/login/login_plugin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginPluginState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginPluginState::getNextQuaternaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginPluginState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

StatePtr LoginPluginState::resolveMondrelNextState([[maybe_unused]] const std::string& t,
                                                   [[maybe_unused]] const mondrel::MondrelEvent& e,
                                                   [[maybe_unused]] StartupController& c) {
  c.setMondrelData({});
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
