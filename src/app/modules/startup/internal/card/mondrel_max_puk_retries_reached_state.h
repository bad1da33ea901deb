#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card has no PUK attempts left; leads to its recovery.
class MondrelMaxPukRetriesReachedState final : public StartupFlowState {
 public:
  MondrelMaxPukRetriesReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelMaxPukRetriesReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
