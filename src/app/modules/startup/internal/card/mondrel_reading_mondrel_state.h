#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Reads the card; its primary action resolves the response that arrived
// meanwhile.
class MondrelReadingMondrelState final : public StartupFlowState {
 public:
  MondrelReadingMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelReadingMondrel, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
