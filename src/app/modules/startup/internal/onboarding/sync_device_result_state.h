#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Shows the progress of receiving the profile; primary logs into it.
class SyncDeviceResultState final : public StartupFlowState {
 public:
  SyncDeviceResultState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::SyncDeviceResult, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
