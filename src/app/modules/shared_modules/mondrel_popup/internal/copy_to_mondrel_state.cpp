/*
 * Offers two ways on in the CreateCopyOfAMondrel flow: primary goes to EnterSeedPhrase, with this
 * state as the one to come back to, and cancel runs endCancelled.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/copy_to_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CopyToMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::CreateCopyOfAMondrel},
        .next = T::EnterSeedPhrase,
        .back = here},
       {.action = A::Cancel, .flows = {F::CreateCopyOfAMondrel}, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
