#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no PUK attempts left; leads to recovering the profile from its seed
// phrase.
class LoginMondrelMaxPukRetriesReachedState final : public StartupFlowState {
 public:
  LoginMondrelMaxPukRetriesReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelMaxPukRetriesReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
