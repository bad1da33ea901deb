#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Existing user: recover the profile from a smart card or from its seed
// phrase.
class RecoverOldUserState final : public StartupFlowState {
 public:
  RecoverOldUserState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::RecoverOldUser, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  void executeSecondaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
