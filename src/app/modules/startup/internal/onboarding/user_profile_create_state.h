#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The display-name (and picture) screen; in the restore flows it finishes
// loading the restored profile.
class UserProfileCreateState final : public StartupFlowState {
 public:
  UserProfileCreateState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileCreate, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
