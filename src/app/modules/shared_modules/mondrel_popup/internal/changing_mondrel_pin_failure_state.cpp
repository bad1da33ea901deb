#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ChangingMondrelPinFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::ChangeMondrelPin);
  return kRows;
}

}  // namespace velkor::mondrel_popup
