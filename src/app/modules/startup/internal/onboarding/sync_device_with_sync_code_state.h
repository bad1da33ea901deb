#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Takes the sync code of another device and starts receiving the profile.
class SyncDeviceWithSyncCodeState final : public StartupFlowState {
 public:
  SyncDeviceWithSyncCodeState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::SyncDeviceWithSyncCode, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
