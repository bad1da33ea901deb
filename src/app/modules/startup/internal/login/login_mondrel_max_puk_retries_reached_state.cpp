/*
 * Handles a login with no PUK attempts left: the primary action leads to seed phrase recovery,
 * three further actions go through loginChoice, and card responses go to the shared login
 * resolver. Primary and back act only in the AppLogin flow.
 */
#include "app/modules/startup/internal/login/login_mondrel_max_puk_retries_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelMaxPukRetriesReachedState::getNextPrimaryState(StartupController& controller) {
  // Outside AppLogin there is no next state, and the controller's recovery flag stays untouched.
  if (flowType() != F::AppLogin) return nullptr;
  // The flag is set before the seed phrase state is made, so the controller already knows that the
  // phrase serves a login.
  controller.setRecoverUsingSeedPhraseWhileLogin(true);
  return next(S::UserProfileEnterSeedPhrase, *this, self());
}

StatePtr LoginMondrelMaxPukRetriesReachedState::getNextTertiaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelMaxPukRetriesReachedState::getNextQuaternaryState(
    StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelMaxPukRetriesReachedState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelMaxPukRetriesReachedState::executeBackCommand(StartupController& controller) {
  // Back restarts the login flow only when the selected account is a card account; otherwise this
  // command does nothing.
  if (flowType() == F::AppLogin && controller.isSelectedAccountAMondrelAccount())
    controller.runLoginFlow();
}

StatePtr LoginMondrelMaxPukRetriesReachedState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
