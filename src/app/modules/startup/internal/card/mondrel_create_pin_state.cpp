#include "app/modules/startup/internal/card/mondrel_create_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelCreatePinState::getNextPrimaryState(StartupController&) {
  return pinValid_ ? next(S::MondrelRepeatPin, *this, self()) : nullptr;
}

void MondrelCreatePinState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}

void MondrelCreatePinState::executePrimaryCommand(StartupController& controller) {
  pinValid_ = controller.getPin().size() == kPinLength;
}

}  // namespace velkor::startup
