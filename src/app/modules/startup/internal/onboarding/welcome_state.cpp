#include "app/modules/startup/internal/onboarding/welcome_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows WelcomeState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .next = S::WelcomeNewVelkorUser, .back = here, .flow = F::General},
       {.action = A::Secondary,
        .next = S::WelcomeOldVelkorUser,
        .back = here,
        .flow = F::General}});
  return kRows;
}

}  // namespace velkor::startup
