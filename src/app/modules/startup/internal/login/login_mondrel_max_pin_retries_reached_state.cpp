#include "app/modules/startup/internal/login/login_mondrel_max_pin_retries_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextPrimaryState(
    [[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return nullptr;
  return next(S::MondrelRecover, *this, self());
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextTertiaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextQuaternaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelMaxPinRetriesReachedState::getNextQuinaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginMondrelMaxPinRetriesReachedState::executeBackCommand(
    [[maybe_unused]] StartupController& c) {
  if (flowType() == F::AppLogin && c.isSelectedAccountAMondrelAccount()) c.runLoginFlow();
}

StatePtr LoginMondrelMaxPinRetriesReachedState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
