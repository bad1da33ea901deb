#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Shows the new chat key.
class UserProfileChatKeyState final : public StartupFlowState {
 public:
  UserProfileChatKeyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileChatKey, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
