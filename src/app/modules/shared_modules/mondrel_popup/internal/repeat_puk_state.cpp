/*
 * Confirms a new PUK in the change-PUK flow. Secondary moves on only when the controller's match
 * flag is set; with a mismatch no row applies.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/repeat_puk_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows RepeatPukState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary,
        .flows = {F::ChangeMondrelPuk},
        .when = [](const State&, C& controller) { return controller.getPukMatch(); },
        .next = T::ChangingMondrelPuk},
       {.action = A::Cancel, .flows = {F::ChangeMondrelPuk}, .run = endCancelled},
       {.action = A::PreBack, .flows = {F::ChangeMondrelPuk}, .run = [](State&, C& controller) {
          // The PUK and its match flag are cleared together, so an old match cannot apply to a new
          // entry.
          controller.setPuk("");
          controller.setPukMatch(false);
        }}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
