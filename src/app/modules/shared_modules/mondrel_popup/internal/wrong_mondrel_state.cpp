/*
 * Ends the flow when the wrong card is presented, as cancelled on cancel and as completed on the
 * pre-primary action.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongMondrelState::actionRows() const {
  // The two flow lists differ in one entry: Authentication has a cancel row only, so a wrong card
  // there can't end the flow as completed. A flow added to one list needs a decision for the
  // other.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel,
        .flows = {F::Authentication, F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin,
                  F::ChangeMondrelPuk, F::ChangePairingCode, F::CreateCopyOfAMondrel},
        .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                  F::ChangePairingCode, F::CreateCopyOfAMondrel},
        .run = endCompleted}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
