#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the PIN was accepted; logs in with the card's keys.
class LoginMondrelPinVerifiedState final : public StartupFlowState {
 public:
  LoginMondrelPinVerifiedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelPinVerified, std::move(backState)) {}

  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
