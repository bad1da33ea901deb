#pragma once

#include <string>
#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// Login: the PIN was wrong; asks again while attempts remain.
class LoginMondrelWrongPinState final : public StartupFlowState {
 public:
  LoginMondrelWrongPinState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelWrongPin, std::move(backState)) {}

  [[nodiscard]] StatePtr getNextTertiaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuaternaryState(StartupController& controller) override;
  [[nodiscard]] StatePtr getNextQuinaryState(StartupController& controller) override;
  void executePrimaryCommand(StartupController& controller) override;
  [[nodiscard]] StatePtr resolveMondrelNextState(const std::string& responseType,
                                                 const mondrel::MondrelEvent& event,
                                                 StartupController& controller) override;

  [[nodiscard]] bool pinValid() const { return pinValid_; }

 private:
  bool pinValid_ = false;
};

}  // namespace velkor::startup
