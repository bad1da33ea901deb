#include "app/modules/startup/internal/card/mondrel_inserted_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelInsertedMondrelState::getNextPrimaryState(StartupController&) {
  return next(S::MondrelReadingMondrel, *this, getBackState());
}

void MondrelInsertedMondrelState::executeBackCommand(StartupController& controller) {
  cancelFlowInCardFlows(*this, controller);
}

}  // namespace velkor::startup
