#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Tells that the seed phrase belongs to another profile (lost-card flows).
class UserProfileWrongSeedPhraseState final : public StartupFlowState {
 public:
  UserProfileWrongSeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileWrongSeedPhrase, std::move(backState)) {
  }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
