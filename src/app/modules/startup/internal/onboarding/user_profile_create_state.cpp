#include "app/modules/startup/internal/onboarding/user_profile_create_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileCreateState::getNextPrimaryState(StartupController&) {
  if (inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) {
    return nullptr;  // the application is loading
  }
  return next(S::UserProfileChatKey, *this, self());
}

void UserProfileCreateState::executeBackCommand(StartupController& controller) {
  controller.setDisplayName({});
  controller.clearImage();
}

void UserProfileCreateState::executePrimaryCommand(StartupController& controller) {
  if (inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) {
    controller.storeProfileDataAndProceedWithAppLoading();
  }
}

}  // namespace velkor::startup
