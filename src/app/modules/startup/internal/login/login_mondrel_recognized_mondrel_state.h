/*
 * Declares a startup state whose own behaviour lies wholly in its action table; it holds no data
 * and leaves the card table to the base class.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the card holds the selected profile.
class LoginMondrelRecognizedMondrelState final : public StartupFlowState {
 public:
  LoginMondrelRecognizedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelRecognizedMondrel,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
