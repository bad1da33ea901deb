/*
 * Returns the shared kLockedCardActions rows unchanged, so a change to that table also changes
 * what this state offers.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/max_puk_retries_reached_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MaxPukRetriesReachedState::actionRows() const {
  return kLockedCardActions;
}

}  // namespace velkor::mondrel_popup
