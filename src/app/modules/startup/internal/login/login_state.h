#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The login screen of the selected profile: submits the PIN or the password.
class LoginState final : public StartupFlowState {
 public:
  LoginState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Login, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
