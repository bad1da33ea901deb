#include "app/modules/startup/internal/login/login_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginState::getNextSecondaryState([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return nullptr;
  return next(c.isSelectedLoginAccountMondrelAccount() ? S::LoginMondrelEnterPin
                                                       : S::LoginMondrelEnterPassword,
              *this, nullptr);
}

StatePtr LoginState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginState::getNextQuaternaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  if (c.keychainErrorOccurred()) return;
  if (c.isSelectedLoginAccountMondrelAccount()) {
    submitLoginPin(c);
  } else {
    c.login();
  }
}

StatePtr LoginState::resolveMondrelNextState([[maybe_unused]] const std::string& t,
                                             [[maybe_unused]] const mondrel::MondrelEvent& e,
                                             [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
