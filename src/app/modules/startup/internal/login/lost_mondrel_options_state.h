#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The smart card of the selected profile is lost: move it to a new card or
// convert it to a password profile.
class LostMondrelOptionsState final : public StartupFlowState {
 public:
  LostMondrelOptionsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LostMondrelOptions, std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::startup
