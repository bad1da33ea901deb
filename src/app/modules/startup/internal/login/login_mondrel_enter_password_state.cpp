#include "app/modules/startup/internal/login/login_mondrel_enter_password_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelEnterPasswordState::getNextTertiaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelEnterPasswordState::getNextQuaternaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelEnterPasswordState::getNextQuinaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginMondrelEnterPasswordState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  if (!c.isSelectedLoginAccountMondrelAccount()) c.login();
}

}  // namespace velkor::startup
