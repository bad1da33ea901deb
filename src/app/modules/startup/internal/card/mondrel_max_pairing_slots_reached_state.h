#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card has no free pairing slot; leads to its recovery.
class MondrelMaxPairingSlotsReachedState final : public StartupFlowState {
 public:
  MondrelMaxPairingSlotsReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelMaxPairingSlotsReached,
                         std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
