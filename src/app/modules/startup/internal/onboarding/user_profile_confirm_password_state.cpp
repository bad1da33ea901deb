/*
 * Leads from the second password entry to Biometrics; the row has no flow list, and it is the next
 * screen that tells the flows apart.
 */
#include "app/modules/startup/internal/onboarding/user_profile_confirm_password_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileConfirmPasswordState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Primary, .next = S::Biometrics, .back = here}});
  return kRows;
}

}  // namespace velkor::startup
