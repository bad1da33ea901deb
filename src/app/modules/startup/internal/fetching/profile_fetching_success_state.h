#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// All backed-up data of the restored profile arrived.
class ProfileFetchingSuccessState final : public StartupFlowState {
 public:
  ProfileFetchingSuccessState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::ProfileFetchingSuccess, std::move(backState)) {}

  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
