#include "app/modules/startup/internal/login/login_mondrel_max_pairing_slots_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextPrimaryState(
    [[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return nullptr;
  c.setRecoverUsingSeedPhraseWhileLogin(true);
  return next(S::UserProfileEnterSeedPhrase, *this, nullptr);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextTertiaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextQuaternaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextQuinaryState(
    [[maybe_unused]] StartupController& c) {
  return loginChoice(*this, c, S::LostMondrelOptions);
}

void LoginMondrelMaxPairingSlotsReachedState::executeBackCommand(
    [[maybe_unused]] StartupController& c) {
  if (flowType() == F::AppLogin && c.isSelectedAccountAMondrelAccount()) c.runLoginFlow();
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
