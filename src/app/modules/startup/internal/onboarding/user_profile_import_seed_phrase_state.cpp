#include "app/modules/startup/internal/onboarding/user_profile_import_seed_phrase_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileImportSeedPhraseState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .next = S::UserProfileEnterSeedPhrase,
        .back = here,
        .flow = F::FirstRunNewUserImportSeedPhrase},
       {.action = A::Back,
        .flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
        .run = call<&C::cancelCurrentFlow>},
       {.action = A::SecondaryCommand, .run = [](State& state, C& controller) {
          state.setFlowType(F::FirstRunNewUserImportSeedPhraseIntoMondrel);
          controller.runLoadAccountFlow();
        }}});
  return kRows;
}

StartupFlowState::CardRows UserProfileImportSeedPhraseState::cardRows() const {
  return kOnboardingResolution;
}

}  // namespace velkor::startup
