#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// New user: new keys, new keys on a smart card, or an existing seed phrase.
class WelcomeStateNewUser final : public StartupFlowState {
 public:
  WelcomeStateNewUser(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::WelcomeNewVelkorUser, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  void executeSecondaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
