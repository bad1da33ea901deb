#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Asks to plug in a card reader; the card flow re-runs until one is found.
class MondrelPluginReaderState final : public StartupFlowState {
 public:
  MondrelPluginReaderState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelPluginReader, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
