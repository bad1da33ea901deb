#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Shows the seed phrase the card generated.
class MondrelDisplaySeedPhraseState final : public StartupFlowState {
 public:
  MondrelDisplaySeedPhraseState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelDisplaySeedPhrase, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
