/*
 * Sends the user on from an accepted PIN by flow alone, with no guards and no questions to the
 * controller.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/pin_verified_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PinVerifiedState::actionRows() const {
  // The three change flows skip the metadata display and go straight to entering the new value.
  // Cancel leaves out Authentication, which authenticated() ends on an accepted PIN without
  // passing through this step.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows =
            kSetupFlows | Flows{F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent,
                                F::RenameMondrel, F::CreateCopyOfAMondrel},
        .next = T::MondrelMetadataDisplay},
       {.action = A::Primary, .flows = {F::ChangeMondrelPin}, .next = T::CreatePin},
       {.action = A::Primary, .flows = {F::ChangeMondrelPuk}, .next = T::CreatePuk},
       {.action = A::Primary, .flows = {F::ChangePairingCode}, .next = T::CreatePairingCode},
       {.action = A::Cancel,
        .flows = Flows::allBut({F::General, F::Authentication, F::UnlockMondrel}),
        .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
