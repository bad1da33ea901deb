#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Shows the seed phrase the card generated.
class MondrelDisplaySeedPhraseState final : public StartupFlowState {
 public:
  MondrelDisplaySeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelDisplaySeedPhrase, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
