#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// No PC/SC service: retry returns to the screen before.
class MondrelNoPCSCServiceState final : public StartupFlowState {
 public:
  MondrelNoPCSCServiceState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelNoPCSCService, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
