#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no free pairing slot; leads to recovering the profile from its seed
// phrase.
class LoginMondrelMaxPairingSlotsReachedState final : public StartupFlowState {
 public:
  LoginMondrelMaxPairingSlotsReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelMaxPairingSlotsReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
