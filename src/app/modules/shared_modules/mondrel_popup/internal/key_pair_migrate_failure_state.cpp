/*
 * Supplies the action rows of a failed key pair move, taken whole from the shared
 * cardAccountsFinalRows builder for the F::SetupNewMondrel flow.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/key_pair_migrate_failure_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows KeyPairMigrateFailureState::actionRows() const {
  static constexpr auto kRows = cardAccountsFinalRows(F::SetupNewMondrel);
  return kRows;
}

}  // namespace velkor::mondrel_popup
