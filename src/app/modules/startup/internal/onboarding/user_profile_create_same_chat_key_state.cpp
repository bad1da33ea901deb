#include "app/modules/startup/internal/onboarding/user_profile_create_same_chat_key_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileCreateSameChatKeyState::getNextPrimaryState(StartupController&) {
  if (inFlow(*this, {F::FirstRunOldUserImportSeedPhrase, F::FirstRunOldUserMondrelImport})) {
    return next(S::UserProfileCreate, *this, self());
  }
  return nullptr;
}

}  // namespace velkor::startup
