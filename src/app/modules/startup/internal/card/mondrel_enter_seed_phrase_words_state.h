#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Checks some words of the generated seed phrase and confirms it on the card.
class MondrelEnterSeedPhraseWordsState final : public StartupFlowState {
 public:
  MondrelEnterSeedPhraseWordsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelEnterSeedPhraseWords,
                         std::move(backState)) {}

  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
