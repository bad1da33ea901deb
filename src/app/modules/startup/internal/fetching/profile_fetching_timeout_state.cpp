#include "app/modules/startup/internal/fetching/profile_fetching_timeout_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows ProfileFetchingTimeoutState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::PrimaryCommand,
                                 .flows = kOldUserFlows,
                                 .run = call<&C::checkFetchingDuduveAndProceedWithAppLoading>}});
  return kRows;
}

}  // namespace velkor::startup
