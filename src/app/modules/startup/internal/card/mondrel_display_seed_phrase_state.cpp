#include "app/modules/startup/internal/card/mondrel_display_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelDisplaySeedPhraseState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  return next(S::MondrelEnterSeedPhraseWords, *this, getBackState());
}

void MondrelDisplaySeedPhraseState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
  c.setPinMatch(false);
}

}  // namespace velkor::startup
