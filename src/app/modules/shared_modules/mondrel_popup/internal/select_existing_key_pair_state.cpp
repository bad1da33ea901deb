/*
 * Starts the move of an existing key pair onto a card: PrePrimary opens the load-account flow with
 * no PIN or phrase yet, and the card's answers are then resolved by the shared rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/select_existing_key_pair_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows SelectExistingKeyPairState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {// The card library asks for the card, the PIN and the phrase in turn.
       {.action = A::PrePrimary,
        .flows = {F::SetupNewMondrel},
        .run = [](State&, C& controller) { controller.runLoadAccountFlow(0, "", "", "", false); }},
       {.action = A::Cancel, .flows = {F::SetupNewMondrel}, .run = endCancelled}});
  return kRows;
}

MondrelPopupState::CardRows SelectExistingKeyPairState::cardRows() const {
  // The flow guard stands before the resolution rows, so answers are resolved only in
  // SetupNewMondrel.
  static constexpr auto kRows = join(onlyInFlow(F::SetupNewMondrel), kResolution);
  return kRows;
}

}  // namespace velkor::mondrel_popup
