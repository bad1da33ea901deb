#include "app/modules/startup/internal/login/login_mondrel_max_pin_retries_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextPrimaryState(StartupController&) {
  if (flowType() != F::AppLogin) return nullptr;
  return next(S::MondrelRecover, *this, self());
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextTertiaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextQuaternaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelMaxPinRetriesReachedState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::AppLogin && controller.isSelectedAccountAMondrelAccount())
    controller.runLoginFlow();
}

StatePtr LoginMondrelMaxPinRetriesReachedState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
