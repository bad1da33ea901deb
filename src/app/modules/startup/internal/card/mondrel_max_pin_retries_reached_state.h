#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card has no PIN attempts left; leads to its recovery.
class MondrelMaxPinRetriesReachedState final : public StartupFlowState {
 public:
  MondrelMaxPinRetriesReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelMaxPinRetriesReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
