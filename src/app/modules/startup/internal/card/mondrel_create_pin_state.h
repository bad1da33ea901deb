#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Collects a new 6-digit PIN.
class MondrelCreatePinState final : public StartupFlowState {
 public:
  MondrelCreatePinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelCreatePin, std::move(backState)) {}

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
