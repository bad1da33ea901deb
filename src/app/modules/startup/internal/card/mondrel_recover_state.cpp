#include "app/modules/startup/internal/card/mondrel_recover_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelRecoverState::getNextPrimaryState(StartupController& controller) {
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  controller.setRecoverUsingSeedPhraseWhileLogin(true);
  return next(S::UserProfileEnterSeedPhrase, *this, self());
}

StatePtr MondrelRecoverState::getNextSecondaryState(StartupController& controller) {
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  controller.setRecoverUsingSeedPhraseWhileLogin(false);
  return next(S::MondrelEnterPuk, *this, self());
}

}  // namespace velkor::startup
