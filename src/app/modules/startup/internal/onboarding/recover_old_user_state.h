#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Existing user: recover the profile from a smart card or from its seed
// phrase.
class RecoverOldUserState final : public StartupFlowState {
 public:
  RecoverOldUserState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::RecoverOldUser, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
