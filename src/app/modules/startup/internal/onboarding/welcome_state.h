#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The welcome screen: a new or an existing user.
class WelcomeState final : public StartupFlowState {
 public:
  WelcomeState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Welcome, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
};

}  // namespace velkor::startup
