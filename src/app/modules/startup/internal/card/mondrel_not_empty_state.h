#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card already holds keys: factory reset (through the popup, which asks
// first) or another card.
class MondrelNotEmptyState final : public StartupFlowState {
 public:
  MondrelNotEmptyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelNotEmpty, std::move(backState)) {}

  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  void executeSecondaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
