#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: no free pairing slot; leads to recovering the profile from its seed
// phrase.
class LoginMondrelMaxPairingSlotsReachedState final : public StartupFlowState {
 public:
  LoginMondrelMaxPairingSlotsReachedState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelMaxPairingSlotsReached,
                         std::move(backState)) {}

  [[nodiscard]] StatePtr getNextPrimaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuaternaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuinaryState(StartupController& controller) override;
  void executeBackCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;
};

}  // namespace velkor::startup
