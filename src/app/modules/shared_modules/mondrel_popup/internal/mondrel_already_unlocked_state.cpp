/*
 * Closes the unlock flow for a card that is not blocked: Cancel ends it as cancelled, the
 * pre-primary action as completed. Other flows have no row here.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_already_unlocked_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MondrelAlreadyUnlockedState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel, .flows = {F::UnlockMondrel}, .run = endCancelled},
       {.action = A::PrePrimary, .flows = {F::UnlockMondrel}, .run = endCompleted}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
