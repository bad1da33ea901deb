#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Collects a new 6-digit PIN.
class MondrelCreatePinState final : public StartupFlowState {
 public:
  MondrelCreatePinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelCreatePin, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
