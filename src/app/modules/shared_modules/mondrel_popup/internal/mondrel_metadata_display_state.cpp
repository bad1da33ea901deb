/*
 * Decides where each flow goes once the card's metadata is on screen: on to a reset, an account
 * setup, a new name or a card swap, or straight to the end.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_metadata_display_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// Copying passes here with two cards. For the source Flag::CopySourceRead is lowered, so the
// primary action asks for the card's removal and the post-primary action raises the flag. For the
// destination the raised flag selects the reset confirmation. Raising it any earlier would send
// the source card to that confirmation.
MondrelPopupState::ActionRows MondrelMetadataDisplayState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = kSetupFlows | Flows{F::FactoryReset},
        .next = T::FactoryResetConfirmationDisplayMetadata,
        .back = here},
       {.action = A::Primary,
        .flows = {F::ImportFromMondrel},
        .next = T::ManageMondrelAccounts,
        .back = here},
       {.action = A::Primary, .flows = {F::DisplayMondrelContent}, .run = endCompleted},
       {.action = A::Primary, .flows = {F::RenameMondrel}, .next = T::EnterMondrelName},
       {.action = A::Primary,
        .flows = {F::CreateCopyOfAMondrel},
        .when = raised<Flag::CopySourceRead>,
        .next = T::FactoryResetConfirmationDisplayMetadata,
        .back = here},
       {.action = A::Primary, .flows = {F::CreateCopyOfAMondrel}, .next = T::RemoveMondrel},
       {.action = A::Cancel,
        .flows =
            kSetupFlows | Flows{F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent,
                                F::RenameMondrel, F::CreateCopyOfAMondrel},
        .run = endCancelled},
       {.action = A::PostPrimary,
        .flows = {F::CreateCopyOfAMondrel},
        .when = lowered<Flag::CopySourceRead>,
        .run = raise<Flag::CopySourceRead>}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
