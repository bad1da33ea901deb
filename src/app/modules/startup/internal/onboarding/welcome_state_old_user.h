#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Existing user: receive the profile from another device or recover it.
class WelcomeStateOldUser final : public StartupFlowState {
 public:
  WelcomeStateOldUser(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::WelcomeOldVelkorUser, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
