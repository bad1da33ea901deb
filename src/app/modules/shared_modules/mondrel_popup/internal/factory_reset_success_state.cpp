/*
 * Decides what follows a completed wipe. In FactoryReset the flow simply ends, while the setup and
 * copy flows start loading an account onto the card, each after its own preparation. The card's
 * later answers go through the shared kResolution rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_success_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows FactoryResetSuccessState::actionRows() const {
  // Cancel also ends the flow as completed, not as cancelled, because the reset has already been
  // done.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel,
        .flows = kSetupFlows | Flows{F::FactoryReset, F::CreateCopyOfAMondrel},
        .run = endCompleted},
       {.action = A::PrePrimary, .flows = {F::FactoryReset}, .run = endCompleted},
       // The card, now empty, is loaded for the setup or the copy.
       {.action = A::PrePrimary,
        .flows = {F::SetupNewMondrel},
        .run =
            [](State&, C& controller) {
              // Chosen before the load starts, so the flow runs with the selected key pair; the
              // two seed phrase setups skip this step.
              controller.setSelectedKeypairAsKeyPairForProcessing();
              controller.runLoadAccountFlow(0, "", "", "", false);
            }},
       {.action = A::PrePrimary,
        .flows = {F::SetupNewMondrelNewSeedPhrase, F::SetupNewMondrelOldSeedPhrase},
        .run = [](State&, C& controller) { controller.runLoadAccountFlow(0, "", "", "", false); }},
       {.action = A::PrePrimary,
        .flows = {F::CreateCopyOfAMondrel},
        .run = [](State&, C& controller) {
          // The copy takes its metadata and PIN from the values the controller keeps for copying.
          controller.setMetadataFromMondrel(controller.getMetadataForMondrelCopy());
          controller.runLoadAccountFlow(0, "", controller.getPinForMondrelCopy(), "", false);
        }}});
  return kRows;
}

MondrelPopupState::CardRows FactoryResetSuccessState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
