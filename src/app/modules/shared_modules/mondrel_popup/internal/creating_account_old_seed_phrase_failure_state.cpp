/*
 * Ends a failed setup with an old seed phrase through the shared closing rows, bound to the
 * SetupNewMondrelOldSeedPhrase flow.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CreatingAccountOldSeedPhraseFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::SetupNewMondrelOldSeedPhrase);
  return kRows;
}

}  // namespace velkor::mondrel_popup
