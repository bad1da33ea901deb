/*
 * Returns the shared confirmation actions and kResolution card rows without adding its own;
 * behaviour special to this confirmation would need a separate table here.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows FactoryResetConfirmationState::actionRows() const {
  return kFactoryResetConfirmationActions;
}

MondrelPopupState::CardRows FactoryResetConfirmationState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
