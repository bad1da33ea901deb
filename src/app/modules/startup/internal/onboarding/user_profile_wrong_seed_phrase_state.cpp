#include "app/modules/startup/internal/onboarding/user_profile_wrong_seed_phrase_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileWrongSeedPhraseState::actionRows() const {
  static constexpr auto kRows = [] {
    constexpr Flows lostCard{F::LostMondrelReplacement, F::LostMondrelConvertToRegularAccount};
    return std::to_array<ActionRow>({
        // Back to the very seed-phrase screen, to try again.
        {.action = A::Primary,
         .flows = lostCard,
         .to = [](State& state, C&) { return state.getBackState(); }},
        {.action = A::Back, .flows = lostCard, .run = clearSeedPhraseMismatch},
        {.action = A::PrimaryCommand, .flows = lostCard, .run = clearSeedPhraseMismatch},
    });
  }();
  return kRows;
}

}  // namespace velkor::startup
