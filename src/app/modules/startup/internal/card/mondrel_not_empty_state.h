#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card already holds keys: factory reset (through the popup, which asks
// first) or another card.
class MondrelNotEmptyState final : public StartupFlowState {
 public:
  MondrelNotEmptyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelNotEmpty, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
