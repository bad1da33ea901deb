#include "app/modules/startup/internal/login/login_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginState::getNextSecondaryState(StartupController& controller) {
  if (flowType() != F::AppLogin) return nullptr;
  return next(controller.isSelectedLoginAccountMondrelAccount() ? S::LoginMondrelEnterPin
                                                                : S::LoginMondrelEnterPassword,
              *this, nullptr);
}

StatePtr LoginState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  if (controller.keychainErrorOccurred()) return;
  if (controller.isSelectedLoginAccountMondrelAccount()) {
    submitLoginPin(controller);
  } else {
    controller.login();
  }
}

StatePtr LoginState::resolveMondrelNextState(const std::string& responseType,
                                             const mondrel::MondrelEvent& event,
                                             StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
