#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Existing user: receive the profile from another device or recover it.
class WelcomeStateOldUser final : public StartupFlowState {
 public:
  WelcomeStateOldUser(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::WelcomeOldVelkorUser, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
