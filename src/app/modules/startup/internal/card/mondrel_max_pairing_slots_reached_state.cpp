#include "app/modules/startup/internal/card/mondrel_max_pairing_slots_reached_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelMaxPairingSlotsReachedState::getNextPrimaryState(StartupController&) {
  if (flowType() != F::FirstRunOldUserMondrelImport) return nullptr;
  return next(S::MondrelRecover, *this, self());
}

}  // namespace velkor::startup
