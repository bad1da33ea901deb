#include "app/modules/startup/internal/onboarding/user_profile_create_password_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileCreatePasswordState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .next = S::UserProfileConfirmPassword, .back = here},
       {.action = A::Back, .run = [](State&, C& controller) { controller.setPassword({}); }}});
  return kRows;
}

}  // namespace velkor::startup
