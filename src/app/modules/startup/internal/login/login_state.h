#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The login screen of the selected profile: submits the PIN or the password.
class LoginState final : public StartupFlowState {
 public:
  LoginState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::Login, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuaternaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuinaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
