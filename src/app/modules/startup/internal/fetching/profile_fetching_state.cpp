#include "app/modules/startup/internal/fetching/profile_fetching_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows ProfileFetchingState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = kOldUserFlows, .next = S::ProfileFetchingTimeout}});
  return kRows;
}

}  // namespace velkor::startup
