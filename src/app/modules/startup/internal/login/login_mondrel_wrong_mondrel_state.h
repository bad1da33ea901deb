/*
 * Declares a startup state that overrides both tables: rows for the user's actions and rows for
 * card events. It keeps no data; the rows get the state and controller when they run.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the card holds another profile.
class LoginMondrelWrongMondrelState final : public StartupFlowState {
 public:
  LoginMondrelWrongMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelWrongMondrel, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
