#include "app/modules/startup/internal/fetching/profile_fetching_announcement_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows ProfileFetchingAnnouncementState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = kOldUserFlows, .next = S::ProfileFetching},
       {.action = A::Secondary, .flows = kOldUserFlows, .next = S::UserProfileCreate, .back = here},
       {.action = A::PrimaryCommand, .flows = kOldUserFlows, .run = call<&C::fetchZuvoMessages>}});
  return kRows;
}

}  // namespace velkor::startup
