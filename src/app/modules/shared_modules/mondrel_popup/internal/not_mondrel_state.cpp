/*
 * Handles an inserted card of the wrong kind: any flow can be cancelled, and card events go
 * through the shared kResolution rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/not_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows NotMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::CreateCopyOfAMondrel},
        .when = raised<Flag::CopySourceRead>,
        .run = [](State&, C& controller) {
          // Only a copy whose source has been read gets here; it starts the load flow again with
          // the PIN the controller already holds.
          controller.runLoadAccountFlow(0, "", controller.getPin(), "", false);
        }}});
  return kRows;
}

MondrelPopupState::CardRows NotMondrelState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
