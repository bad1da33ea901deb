#include "app/modules/startup/internal/onboarding/user_profile_create_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileCreateState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({// An old user's profile is loading already.
                                {.action = A::Primary, .flows = kOldUserFlows},
                                {.action = A::Primary, .next = S::UserProfileChatKey, .back = here},
                                {.action = A::Back,
                                 .run =
                                     [](State&, C& controller) {
                                       controller.setDisplayName({});
                                       controller.clearImage();
                                     }},
                                {.action = A::PrimaryCommand,
                                 .flows = kOldUserFlows,
                                 .run = call<&C::storeProfileDataAndProceedWithAppLoading>}});
  return kRows;
}

}  // namespace velkor::startup
