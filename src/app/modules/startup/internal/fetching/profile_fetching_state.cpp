#include "app/modules/startup/internal/fetching/profile_fetching_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr ProfileFetchingState::getNextPrimaryState(StartupController&) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport}))
    return nullptr;
  return next(S::ProfileFetchingTimeout, *this, nullptr);
}

}  // namespace velkor::startup
