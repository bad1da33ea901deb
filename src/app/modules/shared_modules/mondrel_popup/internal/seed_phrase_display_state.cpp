/*
 * Leads from the shown phrase to the word-entry step, which gets `here` as its back step; Cancel
 * ends the two setup flows listed, and other flows have no Cancel row.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_display_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows SeedPhraseDisplayState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .next = T::SeedPhraseEnterWords, .back = here},
       {.action = A::Cancel,
        .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase},
        .run = endCancelled}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
