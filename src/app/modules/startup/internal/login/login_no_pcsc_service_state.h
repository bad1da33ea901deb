#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no PC/SC service; retry starts the login flow again.
class LoginNoPCSCServiceState final : public StartupFlowState {
 public:
  LoginNoPCSCServiceState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginNoPCSCService, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuaternaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuinaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
