#pragma once

#include <string>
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

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
