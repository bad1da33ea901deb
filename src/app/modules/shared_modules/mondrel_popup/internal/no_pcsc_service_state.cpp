/*
 * Lets the user retry or give up when the smart-card service is missing.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/no_pcsc_service_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// Neither row names a flow, since the service can be missing in any of them; the pre-primary
// action runs the current flow again.
MondrelPopupState::ActionRows NoPCSCServiceState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Cancel, .run = endCancelled},
                                {.action = A::PrePrimary, .run = call<&C::reRunCurrentFlow>}});
  return kRows;
}

MondrelPopupState::CardRows NoPCSCServiceState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
