/*
 * Offers just the closing actions that cardAccountsFinalRows builds for ImportFromMondrel, the
 * same rows the success state starts from.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ImportingFromMondrelFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::ImportFromMondrel);
  return kRows;
}

}  // namespace velkor::mondrel_popup
