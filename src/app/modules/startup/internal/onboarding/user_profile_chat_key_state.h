/*
 * Declares a startup state that holds no data and adds only an action table; the flow passed to
 * the constructor decides which screen follows.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Shows the new chat key.
class UserProfileChatKeyState final : public StartupFlowState {
 public:
  UserProfileChatKeyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileChatKey, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
