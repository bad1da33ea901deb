/*
 * Takes the first entry of a PIN in the setup, unlock and PIN change flows, and moves to RepeatPin
 * once pinComplete holds. This state is kept as the way back from there.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/create_pin_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CreatePinState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary,
        .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                  F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel, F::ChangeMondrelPin},
        .when = pinComplete,
        .next = T::RepeatPin,
        .back = here},
       {.action = A::Cancel,
        .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                  F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel, F::ChangeMondrelPin},
        .run = endCancelled},
       {.action = A::PreBack, .run = [](State& state, C& controller) {
          controller.setPin("");
          // Reset together with the PIN, since a match found earlier says nothing about the PIN
          // typed next.
          controller.setPinMatch(false);
          // Given the state as well as the controller, unlike the two resets before it.
          cancelSetupReading(state, controller);
        }}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
