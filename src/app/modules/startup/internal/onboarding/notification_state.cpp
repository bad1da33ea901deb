/*
 * Holds a single row without a flow list or condition: primary moves on to Welcome and switches
 * the flow to General in the same step.
 */
#include "app/modules/startup/internal/onboarding/notification_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows NotificationState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Primary, .next = S::Welcome, .flow = F::General}});
  return kRows;
}

}  // namespace velkor::startup
