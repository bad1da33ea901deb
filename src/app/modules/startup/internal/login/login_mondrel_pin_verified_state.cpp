#include "app/modules/startup/internal/login/login_mondrel_pin_verified_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void LoginMondrelPinVerifiedState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  c.loginAccountMondrel(storeToKeychainValue(), false);
}

}  // namespace velkor::startup
