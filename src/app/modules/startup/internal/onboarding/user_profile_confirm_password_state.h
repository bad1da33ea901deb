/*
 * Declares a screen state that stores no password itself and adds only an action table, with flow
 * and back state passed on to the base.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Collects the password a second time.
class UserProfileConfirmPasswordState final : public StartupFlowState {
 public:
  UserProfileConfirmPasswordState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileConfirmPassword, std::move(backState)) {
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
