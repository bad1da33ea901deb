#include "app/modules/startup/internal/onboarding/welcome_state_old_user.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows WelcomeStateOldUser::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Primary,
                                 .next = S::SyncDeviceWithSyncCode,
                                 .back = here,
                                 .flow = F::FirstRunOldUserSyncCode},
                                {.action = A::Secondary, .next = S::RecoverOldUser, .back = here},
                                {.action = A::Back, .run = cancelFlowAndResumeLogin}});
  return kRows;
}

}  // namespace velkor::startup
