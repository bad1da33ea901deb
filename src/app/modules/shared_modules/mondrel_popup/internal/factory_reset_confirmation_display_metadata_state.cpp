#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_display_metadata_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows FactoryResetConfirmationDisplayMetadataState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel,
        .flows = kSetupFlows | Flows{F::FactoryReset, F::CreateCopyOfAMondrel},
        .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::FactoryReset},
        .run = [](State&, C& controller) { controller.runGetAppInfoFlow(true); }},
       {.action = A::PrePrimary,
        .flows = kSetupFlows | Flows{F::CreateCopyOfAMondrel},
        .run = [](State&, C& controller) {
          setFlag(controller, Flag::KeyPairUnavailable);
          controller.runGetAppInfoFlow(true);
        }}});
  return kRows;
}

MondrelPopupState::CardRows FactoryResetConfirmationDisplayMetadataState::cardRows() const {
  return kResolution;
}

}  // namespace velkor::mondrel_popup
