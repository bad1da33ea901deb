#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Asks to insert a card; flags a card that cannot be connected.
class MondrelInsertMondrelState final : public StartupFlowState {
 public:
  MondrelInsertMondrelState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelInsertMondrel, std::move(backState)) {}

  void executeBackCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
