#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Collects the password a second time.
class UserProfileConfirmPasswordState final : public StartupFlowState {
 public:
  UserProfileConfirmPasswordState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileConfirmPassword, std::move(backState)) {
  }

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
