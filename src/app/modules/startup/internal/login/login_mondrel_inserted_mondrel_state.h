#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: a card was inserted.
class LoginMondrelInsertedMondrelState final : public StartupFlowState {
 public:
  LoginMondrelInsertedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelInsertedMondrel,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
};

}  // namespace velkor::startup
