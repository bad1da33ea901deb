#include "app/modules/shared_modules/mondrel_popup/internal/max_puk_retries_reached_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MaxPukRetriesReachedState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = kSetupFlows | Flows{F::FactoryReset},
        .next = T::FactoryResetConfirmation,
        .back = here},
       {.action = A::Primary,
        .flows = {F::ImportFromMondrel, F::Authentication, F::DisplayMondrelContent,
                  F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode,
                  F::CreateCopyOfAMondrel},
        .run =
            [](State&, C& controller) {
              controller.runSharedModuleFlow(F::UnlockMondrel, keyPairKeyUid(controller));
            }},
       {.action = A::Primary,
        .flows = {F::UnlockMondrel},
        .next = T::EnterSeedPhrase,
        .back = here},
       {.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
