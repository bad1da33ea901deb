#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no PIN attempts left; leads to the card's recovery.
class LoginMondrelMaxPinRetriesReachedState final : public StartupFlowState {
 public:
  LoginMondrelMaxPinRetriesReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelMaxPinRetriesReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
