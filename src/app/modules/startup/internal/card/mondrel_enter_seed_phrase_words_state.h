#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Checks some words of the generated seed phrase and confirms it on the card.
class MondrelEnterSeedPhraseWordsState final : public StartupFlowState {
 public:
  MondrelEnterSeedPhraseWordsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelEnterSeedPhraseWords,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
