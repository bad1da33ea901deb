#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Repeats the new PIN, stores it on the card and follows the card until the
// PIN is set.
class MondrelRepeatPinState final : public StartupFlowState {
 public:
  MondrelRepeatPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::MondrelRepeatPin, std::move(backState)) {}

  void executeBackCommand(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;

  [[nodiscard]] std::string oldMondrelUid() const { return oldMondrelUid_; }

 private:
  StatePtr resolveRecovery(const std::string& responseType, const mondrel::MondrelEvent& event,
                           StartupController& controller);

 private:
  std::string oldMondrelUid_ = {};
};

}  // namespace velkor::startup
