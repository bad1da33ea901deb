/*
 * Takes the first entry of a new PUK in the ChangeMondrelPuk flow. The secondary action leads to
 * RepeatPuk, with this state as the way back, but only when completePuk accepts the PUK held by
 * the controller; cancel runs endCancelled instead.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/create_puk_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CreatePukState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Secondary,
        .flows = {F::ChangeMondrelPuk},
        .when = [](const State&,
                   C& controller) { return credential_helpers::completePuk(controller.getPuk()); },
        .next = T::RepeatPuk,
        .back = here},
       {.action = A::Cancel, .flows = {F::ChangeMondrelPuk}, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
