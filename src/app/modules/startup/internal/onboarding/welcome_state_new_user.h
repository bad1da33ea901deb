#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// New user: new keys, new keys on a smart card, or an existing seed phrase.
class WelcomeStateNewUser final : public StartupFlowState {
 public:
  WelcomeStateNewUser(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::WelcomeNewVelkorUser, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
