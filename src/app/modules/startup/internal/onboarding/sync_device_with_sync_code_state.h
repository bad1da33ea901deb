#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Takes the sync code of another device and starts receiving the profile.
class SyncDeviceWithSyncCodeState final : public StartupFlowState {
 public:
  SyncDeviceWithSyncCodeState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::SyncDeviceWithSyncCode, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
