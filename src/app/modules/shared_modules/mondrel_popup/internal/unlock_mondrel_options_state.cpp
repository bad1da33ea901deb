/*
 * Routes the choice of how to unblock a card: primary leads to the seed phrase, secondary to the
 * PUK, and cancel ends the flow as cancelled. Both forward rows set a back step, so the choice can
 * be revisited.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_options_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows UnlockMondrelOptionsState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::UnlockMondrel},
        .next = T::EnterSeedPhrase,
        .back = here},
       {.action = A::Secondary, .flows = {F::UnlockMondrel}, .next = T::EnterPuk, .back = here},
       {.action = A::Cancel, .flows = {F::UnlockMondrel}, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
