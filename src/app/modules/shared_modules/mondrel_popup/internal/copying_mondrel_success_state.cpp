/*
 * Ends a finished copy through the shared closing rows, bound to CreateCopyOfAMondrel so that they
 * serve that flow.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_success_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows CopyingMondrelSuccessState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::CreateCopyOfAMondrel);
  return kRows;
}

}  // namespace velkor::mondrel_popup
