#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card has no PIN attempts left; leads to its recovery.
class MondrelMaxPinRetriesReachedState final : public StartupFlowState {
 public:
  MondrelMaxPinRetriesReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelMaxPinRetriesReached,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
};

}  // namespace velkor::startup
