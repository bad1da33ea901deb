#include "app/modules/startup/internal/login/login_mondrel_insert_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelInsertMondrelState::getNextTertiaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelInsertMondrelState::getNextQuaternaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelInsertMondrelState::getNextQuinaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

StatePtr LoginMondrelInsertMondrelState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
