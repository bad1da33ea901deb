#include "app/modules/startup/internal/login/login_mondrel_enter_password_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelEnterPasswordState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelEnterPasswordState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelEnterPasswordState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelEnterPasswordState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  if (!controller.isSelectedLoginAccountMondrelAccount()) controller.login();
}

}  // namespace velkor::startup
