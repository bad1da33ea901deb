#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the card holds the selected profile.
class LoginMondrelRecognizedMondrelState final : public StartupFlowState {
 public:
  LoginMondrelRecognizedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelRecognizedMondrel,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
};

}  // namespace velkor::startup
