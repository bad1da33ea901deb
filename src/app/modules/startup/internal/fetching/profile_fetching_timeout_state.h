#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The wait for the backed-up data ended before all of it arrived.
class ProfileFetchingTimeoutState final : public StartupFlowState {
 public:
  ProfileFetchingTimeoutState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::ProfileFetchingTimeout, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
