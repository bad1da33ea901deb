/*
 * Answers with the shared kLockedCardActions rows, the same ones that the state for used-up PUK
 * attempts returns.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/max_pairing_slots_reached_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MaxPairingSlotsReachedState::actionRows() const {
  return kLockedCardActions;
}

}  // namespace velkor::mondrel_popup
