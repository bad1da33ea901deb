#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Collects the new password.
class UserProfileCreatePasswordState final : public StartupFlowState {
 public:
  UserProfileCreatePasswordState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileCreatePassword, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
