#include "app/modules/startup/internal/login/login_mondrel_wrong_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelWrongMondrelState::getNextTertiaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelWrongMondrelState::getNextQuaternaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelWrongMondrelState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginMondrelWrongMondrelState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  if (!c.isSelectedLoginAccountMondrelAccount()) return;
  if (c.getPin().size() == kPinLength) {
    c.enterMondrelPin(c.getPin());
  } else {
    c.cancelCurrentFlow();
    c.runLoginFlow();
  }
}

StatePtr LoginMondrelWrongMondrelState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
