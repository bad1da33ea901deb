#include "app/modules/startup/internal/onboarding/user_profile_create_same_chat_key_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileCreateSameChatKeyState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = kOldUserFlows, .next = S::UserProfileCreate, .back = here}});
  return kRows;
}

}  // namespace velkor::startup
