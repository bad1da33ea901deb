#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The smart card of the selected profile is lost: move it to a new card or
// convert it to a password profile.
class LostMondrelOptionsState final : public StartupFlowState {
 public:
  LostMondrelOptionsState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LostMondrelOptions, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
