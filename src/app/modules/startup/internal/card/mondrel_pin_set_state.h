/*
 * Declares a state with both action and card rows, since a login can start here from a user
 * command or from a card result.
 */
#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The PIN is set on the card.
class MondrelPinSetState final : public StartupFlowState {
 public:
  MondrelPinSetState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelPinSet, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
