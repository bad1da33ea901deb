/*
 * Answers user actions and card events with shared tables alone, the same two that
 * FactoryResetConfirmationState returns, so a change to either table reaches both confirmations.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_display_metadata_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows FactoryResetConfirmationDisplayMetadataState::actionRows() const {
  return kFactoryResetConfirmationActions;
}

MondrelPopupState::CardRows FactoryResetConfirmationDisplayMetadataState::cardRows() const {
  return kResolution;
}

}  // namespace velkor::mondrel_popup
