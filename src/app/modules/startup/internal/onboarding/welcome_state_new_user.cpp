#include "app/modules/startup/internal/onboarding/welcome_state_new_user.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows WelcomeStateNewUser::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .next = S::UserProfileCreate,
        .back = here,
        .flow = F::FirstRunNewUserNewKeys},
       {.action = A::Tertiary,
        .next = S::UserProfileImportSeedPhrase,
        .back = here,
        .flow = F::General},
       {.action = A::Back, .run = cancelFlowAndResumeLogin},
       {.action = A::SecondaryCommand, .run = [](State& state, C& controller) {
          state.setFlowType(F::FirstRunNewUserNewMondrelKeys);
          controller.runLoadAccountFlow();
        }}});
  return kRows;
}

StartupFlowState::CardRows WelcomeStateNewUser::cardRows() const { return kOnboardingResolution; }

}  // namespace velkor::startup
