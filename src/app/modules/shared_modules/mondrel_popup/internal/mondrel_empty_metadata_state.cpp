/*
 * Handles a card without metadata by joining the shared reset confirmation rows with this state's
 * own ways to end the flow.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_empty_metadata_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// The four flows that only need to read a card simply complete. Copying completes here only while
// Flag::CopySourceRead is lowered; once it is raised this row no longer applies and the joined
// copy destination rows come before it.
MondrelPopupState::ActionRows MondrelEmptyMetadataState::actionRows() const {
  static constexpr auto kRows =
      join(kConfirmReset, kConfirmCopyDestinationReset,
           std::to_array<ActionRow>(
               {{.action = A::Cancel,
                 .flows = kSetupFlows | Flows{F::FactoryReset, F::ImportFromMondrel,
                                              F::UnlockMondrel, F::DisplayMondrelContent,
                                              F::RenameMondrel, F::CreateCopyOfAMondrel},
                 .run = endCancelled},
                {.action = A::PrePrimary,
                 .flows = {F::UnlockMondrel, F::DisplayMondrelContent, F::ImportFromMondrel,
                           F::RenameMondrel},
                 .run = endCompleted},
                {.action = A::PrePrimary,
                 .flows = {F::CreateCopyOfAMondrel},
                 .when = lowered<Flag::CopySourceRead>,
                 .run = endCompleted}}));
  return kRows;
}

}  // namespace velkor::mondrel_popup
