/*
 * Sends the entered name on its way by flow: RenameMondrel goes straight to RenamingMondrel, while
 * the two seed phrase setups go on to ManageMondrelAccounts and pass a back state. Cancel ends
 * these three flows as cancelled.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/enter_mondrel_name_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows EnterMondrelNameState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = {F::RenameMondrel}, .next = T::RenamingMondrel},
       {.action = A::Primary,
        .flows = {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase},
        .next = T::ManageMondrelAccounts,
        .back = here},
       {.action = A::Cancel,
        .flows = {F::RenameMondrel, F::SetupNewMondrelNewSeedPhrase,
                  F::SetupNewMondrelOldSeedPhrase},
        .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
