#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The display-name (and picture) screen; in the restore flows it finishes
// loading the restored profile.
class UserProfileCreateState final : public StartupFlowState {
 public:
  UserProfileCreateState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileCreate, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
