/*
 * Supplies the action rows of a failed rename, taken whole from the shared cardAccountsFinalRows
 * builder for the F::RenameMondrel flow.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_rename_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MondrelRenameFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::RenameMondrel);
  return kRows;
}

}  // namespace velkor::mondrel_popup
