#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card was recognized; leads on by flow.
class MondrelRecognizedMondrelState final : public StartupFlowState {
 public:
  MondrelRecognizedMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelRecognizedMondrel, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
};

}  // namespace velkor::startup
