#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: reads the card; its primary action resolves the response that arrived
// meanwhile.
class LoginMondrelReadingMondrelState final : public StartupFlowState {
 public:
  LoginMondrelReadingMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelReadingMondrel, std::move(backState)) {
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
