#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The notification permission screen, first of a first run.
class NotificationState final : public StartupFlowState {
 public:
  NotificationState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::AllowNotifications, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
