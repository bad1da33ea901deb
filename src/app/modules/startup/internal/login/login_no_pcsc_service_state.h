#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no PC/SC service; retry starts the login flow again.
class LoginNoPCSCServiceState final : public StartupFlowState {
 public:
  LoginNoPCSCServiceState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginNoPCSCService, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
