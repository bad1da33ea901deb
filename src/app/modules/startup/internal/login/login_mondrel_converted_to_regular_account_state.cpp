#include "app/modules/startup/internal/login/login_mondrel_converted_to_regular_account_state.h"

#include <cstdlib>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"
#include "logging/logger.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void LoginMondrelConvertedToRegularAccountState::executePrimaryCommand(StartupController&) {
  if (flowType() != F::LostMondrelConvertToRegularAccount) return;
  logging::Logger{"startup-module-state-factory"}.info(
      "restart the app because of successfully converted mondrel account to regular account");
  processExit()(0);
}

LoginMondrelConvertedToRegularAccountState::ExitFunction&
LoginMondrelConvertedToRegularAccountState::processExit() {
  static ExitFunction exitFunction = [](int code) { std::exit(code); };
  return exitFunction;
}

}  // namespace velkor::startup
