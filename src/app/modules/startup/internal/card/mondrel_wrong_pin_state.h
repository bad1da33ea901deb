#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The PIN was wrong; asks again while attempts remain.
class MondrelWrongPinState final : public StartupFlowState {
 public:
  MondrelWrongPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelWrongPin, std::move(backState)) {}

  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
