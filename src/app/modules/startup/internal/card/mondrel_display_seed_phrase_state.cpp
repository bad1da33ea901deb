#include "app/modules/startup/internal/card/mondrel_display_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelDisplaySeedPhraseState::getNextPrimaryState(StartupController&) {
  return next(S::MondrelEnterSeedPhraseWords, *this, getBackState());
}

void MondrelDisplaySeedPhraseState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}

}  // namespace velkor::startup
