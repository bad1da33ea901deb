#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// A display-name screen for a restored chat key; no transition leads to it.
class UserProfileCreateSameChatKeyState final : public StartupFlowState {
 public:
  UserProfileCreateSameChatKeyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileCreateSameChatKey,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
