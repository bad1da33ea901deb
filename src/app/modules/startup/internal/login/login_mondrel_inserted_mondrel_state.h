/*
 * Declares a startup state that adds only an action table to the base; its constructor fixes the
 * type tag and hands the back state on.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: a card was inserted.
class LoginMondrelInsertedMondrelState final : public StartupFlowState {
 public:
  LoginMondrelInsertedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelInsertedMondrel,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
