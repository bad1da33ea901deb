#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The PIN was wrong; asks again while attempts remain.
class MondrelWrongPinState final : public StartupFlowState {
 public:
  MondrelWrongPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelWrongPin, std::move(backState)) {}

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
