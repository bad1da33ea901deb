/*
 * Decides from the code held by the controller whether the pairing code change goes ahead.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/create_pairing_code_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CreatePairingCodeState::actionRows() const {
  // The order of the two Primary rows matters: the guarded one must come first, because the other
  // has no condition. An empty code leads to ChangingMondrelPairingCodeFailure, any other to
  // ChangingMondrelPairingCode.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {// An empty code never goes to the card.
       {.action = A::Primary,
        .flows = {F::ChangePairingCode},
        .when = [](const State&, C& controller) { return controller.getPairingCode().empty(); },
        .next = T::ChangingMondrelPairingCodeFailure},
       {.action = A::Primary,
        .flows = {F::ChangePairingCode},
        .next = T::ChangingMondrelPairingCode},
       {.action = A::Cancel, .flows = {F::ChangePairingCode}, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
