#include "app/modules/startup/internal/fetching/profile_fetching_timeout_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void ProfileFetchingTimeoutState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) return;
  c.checkFetchingDuduveAndProceedWithAppLoading();
}

}  // namespace velkor::startup
