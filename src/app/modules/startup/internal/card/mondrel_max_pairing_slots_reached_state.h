#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card has no free pairing slot; leads to its recovery.
class MondrelMaxPairingSlotsReachedState final : public StartupFlowState {
 public:
  MondrelMaxPairingSlotsReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelMaxPairingSlotsReached,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
};

}  // namespace velkor::startup
