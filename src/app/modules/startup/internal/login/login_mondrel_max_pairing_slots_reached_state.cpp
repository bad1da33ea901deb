#include "app/modules/startup/internal/login/login_mondrel_max_pairing_slots_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextPrimaryState(
    StartupController& controller) {
  if (flowType() != F::AppLogin) return nullptr;
  controller.setRecoverUsingSeedPhraseWhileLogin(true);
  return next(S::UserProfileEnterSeedPhrase, *this, nullptr);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextTertiaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextQuaternaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::getNextQuinaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelMaxPairingSlotsReachedState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::AppLogin && controller.isSelectedAccountAMondrelAccount())
    controller.runLoginFlow();
}

StatePtr LoginMondrelMaxPairingSlotsReachedState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
