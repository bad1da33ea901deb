#include "app/modules/startup/internal/login/login_mondrel_inserted_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelInsertedMondrelState::getNextPrimaryState(StartupController&) {
  if (flowType() != F::AppLogin) return nullptr;
  return next(S::LoginMondrelReadingMondrel, *this, nullptr);
}

}  // namespace velkor::startup
