#include "app/modules/startup/internal/onboarding/user_profile_chat_key_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileChatKeyState::getNextPrimaryState(StartupController&) {
  switch (flowType()) {
    case F::FirstRunNewUserNewKeys:
    case F::FirstRunNewUserImportSeedPhrase:
      return next(S::UserProfileCreatePassword, *this, self());
    case F::FirstRunNewUserNewMondrelKeys:
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
    case F::FirstRunOldUserMondrelImport:
      return next(S::Biometrics, *this, self());
    default:
      return nullptr;
  }
}

void UserProfileChatKeyState::executePrimaryCommand(StartupController&) {}

}  // namespace velkor::startup
