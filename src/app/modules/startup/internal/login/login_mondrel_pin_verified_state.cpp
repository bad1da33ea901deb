#include "app/modules/startup/internal/login/login_mondrel_pin_verified_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void LoginMondrelPinVerifiedState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  controller.loginAccountMondrel(storeToKeychainValue(), false);
}

}  // namespace velkor::startup
