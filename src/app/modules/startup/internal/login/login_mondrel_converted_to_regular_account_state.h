#pragma once

#include <utility>

#include "app/modules/startup/internal/state.h"

namespace velkor::startup {

// The card profile was converted to a password profile; the app restarts.
class LoginMondrelConvertedToRegularAccountState final : public StartupFlowState {
 public:
  LoginMondrelConvertedToRegularAccountState(StartupFlowType flow, StatePtr backState)
      : StartupFlowState(flow, StartupStateType::LoginMondrelConvertedToRegularAccount,
                         std::move(backState)) {}

  using ExitFunction = void (*)(int);
  // How the process ends (tests replace it): the local settings written,
  // then at once, without the shutdown that follows the event loop.
  static ExitFunction& processExit();

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::startup
