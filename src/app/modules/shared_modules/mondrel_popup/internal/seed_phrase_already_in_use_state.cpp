/*
 * Closes the old-phrase setup and import flows when the key pair is already known. Each action
 * listed ends the flow as completed, Cancel included, since nothing is left to do.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_already_in_use_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows SeedPhraseAlreadyInUseState::actionRows() const {
  static constexpr auto kRows = [] {
    constexpr Flows acting{F::SetupNewMondrelOldSeedPhrase, F::ImportFromMondrel};
    return std::to_array<ActionRow>({
        {.action = A::PrePrimary, .flows = acting, .run = endCompleted},
        {.action = A::PreSecondary,
         .flows = acting,
         .run =
             [](State& state, C& controller) {
               // The wallet section is opened first, while the flow is still running, and then the
               // flow ends.
               controller.switchToWalletSection();
               endCompleted(state, controller);
             }},
        {.action = A::Cancel, .flows = acting, .run = endCompleted},
    });
  }();
  return kRows;
}

}  // namespace velkor::mondrel_popup
