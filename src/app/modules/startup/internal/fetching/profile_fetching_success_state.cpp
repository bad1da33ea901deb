#include "app/modules/startup/internal/fetching/profile_fetching_success_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void ProfileFetchingSuccessState::executePrimaryCommand(StartupController& controller) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) return;
  controller.checkFetchingDuduveAndProceedWithAppLoading();
}

}  // namespace velkor::startup
