#include "app/modules/startup/internal/fetching/profile_fetching_announcement_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr ProfileFetchingAnnouncementState::getNextPrimaryState(StartupController&) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport}))
    return nullptr;
  return next(S::ProfileFetching, *this, nullptr);
}

StatePtr ProfileFetchingAnnouncementState::getNextSecondaryState(StartupController&) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport}))
    return nullptr;
  return next(S::UserProfileCreate, *this, self());
}

void ProfileFetchingAnnouncementState::executePrimaryCommand(StartupController& controller) {
  if (!inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) return;
  controller.fetchZuvoMessages();
}

}  // namespace velkor::startup
