#include "app/modules/startup/internal/login/login_mondrel_wrong_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelWrongPinState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelWrongPinState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelWrongPinState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelWrongPinState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  submitLoginPin(controller);
}

StatePtr LoginMondrelWrongPinState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceLogin(self(), responseType, event, controller)) return s;
  if (flowType() != F::AppLogin) return nullptr;
  if (responseType == rt::kEnterPin && event.error == err::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    return event.pinRetries > 0 ? nullptr
                                : next(S::LoginMondrelMaxPinRetriesReached, *this, nullptr);
  }
  if (responseType == rt::kEnterPuk && pinBlocked(event)) {
    return next(S::LoginMondrelMaxPinRetriesReached, *this, nullptr);
  }
  if (responseType == rt::kFlowResult && event.error.empty()) {
    return acceptLoginResult(*this, event, controller);
  }
  return nullptr;
}

}  // namespace velkor::startup
