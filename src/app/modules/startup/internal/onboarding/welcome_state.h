#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The welcome screen: a new or an existing user.
class WelcomeState final : public StartupFlowState {
 public:
  WelcomeState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Welcome, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
