#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Tells that the seed phrase belongs to another profile (lost-card flows).
class UserProfileWrongSeedPhraseState final : public StartupFlowState {
 public:
  UserProfileWrongSeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::UserProfileWrongSeedPhrase, std::move(backState)) {
  }

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
