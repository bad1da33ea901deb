#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the card holds no keys; offers to create new keys on it.
class LoginMondrelEmptyState final : public StartupFlowState {
 public:
  LoginMondrelEmptyState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelEmpty, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextSecondaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuaternaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuinaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
