#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Recover a blocked card with its seed phrase (primary) or its PUK
// (secondary).
class MondrelRecoverState final : public StartupFlowState {
 public:
  MondrelRecoverState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelRecover, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
