/*
 * Supplies the failed unlock's button rows from the final-step table shared by card and account
 * steps, for the UnlockMondrel flow alone.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/unlock_mondrel_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows UnlockMondrelFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::UnlockMondrel);
  return kRows;
}

}  // namespace velkor::mondrel_popup
