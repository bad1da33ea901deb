#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: asks to plug in a card reader.
class LoginPluginState final : public StartupFlowState {
 public:
  LoginPluginState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginPlugin, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
