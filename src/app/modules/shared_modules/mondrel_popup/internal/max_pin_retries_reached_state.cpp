/*
 * Offers the ways out of a card with no PIN attempt left: an unlock flow, a factory reset, or
 * cancelling. Which one the primary action gives depends on the running flow and, for setup and
 * reset flows, on Flag::UnlockWithoutKeyPair.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/max_pin_retries_reached_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MaxPinRetriesReachedState::actionRows() const {
  // Setup and reset flows have two primary rows. With the flag lowered the first leads to the
  // reset confirmation; the second has no condition and covers the raised flag by starting an
  // unlock, so it must stay behind the first.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode,
                  F::CreateCopyOfAMondrel},
        .run =
            [](State&, C& controller) {
              controller.runSharedModuleFlow(F::UnlockMondrel, keyPairKeyUid(controller));
            }},
       {.action = A::Primary,
        .flows = {F::ImportFromMondrel, F::DisplayMondrelContent, F::Authentication},
        .run =
            [](State&, C& controller) {
              // Raised before the unlock flow starts, so the flag is already set when that flow
              // begins.
              setFlag(controller, Flag::UnlockWithoutKeyPair);
              controller.runSharedModuleFlow(F::UnlockMondrel, "");
            }},
       {.action = A::Primary,
        .flows = kSetupFlows | Flows{F::FactoryReset},
        .when = lowered<Flag::UnlockWithoutKeyPair>,
        .next = T::FactoryResetConfirmation,
        .back = here},
       {.action = A::Primary,
        .flows = kSetupFlows | Flows{F::FactoryReset},
        .run = [](State&, C& controller) { controller.runSharedModuleFlow(F::UnlockMondrel, ""); }},
       {.action = A::Cancel,
        .flows = {F::Authentication, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                  F::ChangePairingCode, F::CreateCopyOfAMondrel},
        .run = endCancelled},
       {.action = A::Cancel,
        .flows =
            kSetupFlows | Flows{F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent},
        .run = [](State& state, C& controller) {
          // Cleared before the flow ends, so a later setup or reset does not find it still raised.
          clearFlag(controller, Flag::UnlockWithoutKeyPair);
          endCancelled(state, controller);
        }}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
