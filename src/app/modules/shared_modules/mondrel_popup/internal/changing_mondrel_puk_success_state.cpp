/*
 * Uses the shared closing rows, tied to the ChangeMondrelPuk flow; a change to
 * cardAccountsFinalRows therefore also reaches the other states built on it.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_success_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ChangingMondrelPukSuccessState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::ChangeMondrelPuk);
  return kRows;
}

}  // namespace velkor::mondrel_popup
