#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the PIN was accepted; logs in with the card's keys.
class LoginMondrelPinVerifiedState final : public StartupFlowState {
 public:
  LoginMondrelPinVerifiedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelPinVerified, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
