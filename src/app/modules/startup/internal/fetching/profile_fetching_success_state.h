#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// All backed-up data of the restored profile arrived.
class ProfileFetchingSuccessState final : public StartupFlowState {
 public:
  ProfileFetchingSuccessState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::ProfileFetchingSuccess, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
