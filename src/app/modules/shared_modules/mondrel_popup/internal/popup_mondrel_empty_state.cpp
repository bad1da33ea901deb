/*
 * Ends the flow through endCancelled on both cancel and pre-primary, since neither action leads to
 * a further step here.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_empty_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PopupMondrelEmptyState::actionRows() const {
  static constexpr auto kRows = [] {
    // The three setup flows are left out, so neither action has a row for them on this step.
    constexpr Flows closing =
        Flows::allBut({F::General, F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                       F::SetupNewMondrelOldSeedPhrase});
    return std::to_array<ActionRow>({
        {.action = A::Cancel, .flows = closing, .run = endCancelled},
        {.action = A::PrePrimary, .flows = closing, .run = endCancelled},
    });
  }();
  return kRows;
}

}  // namespace velkor::mondrel_popup
