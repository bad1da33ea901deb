#include "app/modules/startup/internal/card/mondrel_recover_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelRecoverState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  c.setRecoverUsingSeedPhraseWhileLogin(true);
  return next(S::UserProfileEnterSeedPhrase, *this, self());
}

StatePtr MondrelRecoverState::getNextSecondaryState([[maybe_unused]] StartupController& c) {
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  c.setRecoverUsingSeedPhraseWhileLogin(false);
  return next(S::MondrelEnterPuk, *this, self());
}

}  // namespace velkor::startup
