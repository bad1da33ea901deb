#include "app/modules/startup/internal/login/login_mondrel_wrong_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelWrongPinState::getNextTertiaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelWrongPinState::getNextQuaternaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelWrongPinState::getNextQuinaryState([[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginMondrelWrongPinState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  submitLoginPin(c);
}

StatePtr LoginMondrelWrongPinState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceLogin(self(), t, e, c)) return s;
  if (flowType() != F::AppLogin) return nullptr;
  if (t == rt::kEnterPin && e.error == err::kPin) {
    c.setRemainingAttempts(e.pinRetries);
    return e.pinRetries > 0 ? nullptr : next(S::LoginMondrelMaxPinRetriesReached, *this, nullptr);
  }
  if (t == rt::kEnterPuk && pinBlocked(e)) {
    return next(S::LoginMondrelMaxPinRetriesReached, *this, nullptr);
  }
  if (t == rt::kFlowResult && e.error.empty()) {
    return acceptLoginResult(*this, e, c);
  }
  return nullptr;
}

}  // namespace velkor::startup
