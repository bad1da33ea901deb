#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Asks for the PIN of the card whose profile is being taken over.
class MondrelEnterPinState final : public StartupFlowState {
 public:
  MondrelEnterPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelEnterPin, std::move(backState)) {}

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
