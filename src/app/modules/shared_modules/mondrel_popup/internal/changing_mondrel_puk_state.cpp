/*
 * Writes the new PUK to the card on the pre-secondary action and leaves the outcome to the card
 * rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ChangingMondrelPukState::actionRows() const {
  // The rows are static and shared by all objects of the class, so the lambdas capture nothing and
  // reach written_ by casting the state they are given. The cast holds only for a
  // ChangingMondrelPukState.
  static constexpr auto kRows = std::to_array<ActionRow>({
      // Written once: a second press must not write again.
      {.action = A::PreSecondary,
       .flows = {F::ChangeMondrelPuk},
       .when = [](const State& state,
                  C&) { return !static_cast<const ChangingMondrelPukState&>(state).written_; },
       .run =
           [](State& state, C& controller) {
             // Set before the write, so a nested action is already turned away.
             static_cast<ChangingMondrelPukState&>(state).written_ = true;
             controller.storePukToMondrel(controller.getPuk());
           }},
  });
  return kRows;
}

MondrelPopupState::CardRows ChangingMondrelPukState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
