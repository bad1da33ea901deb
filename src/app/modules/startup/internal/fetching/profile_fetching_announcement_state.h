#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The backed-up profile did not arrive: fetch again or enter the profile data
// by hand.
class ProfileFetchingAnnouncementState final : public StartupFlowState {
 public:
  ProfileFetchingAnnouncementState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::ProfileFetchingAnnouncement,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
