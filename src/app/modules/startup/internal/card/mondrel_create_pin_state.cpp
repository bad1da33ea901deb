#include "app/modules/startup/internal/card/mondrel_create_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelCreatePinState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  return pinValid_ ? next(S::MondrelRepeatPin, *this, self()) : nullptr;
}

void MondrelCreatePinState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
  c.setPinMatch(false);
}

void MondrelCreatePinState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  pinValid_ = c.getPin().size() == kPinLength;
}

}  // namespace velkor::startup
