#include "app/modules/startup/internal/onboarding/user_profile_wrong_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileWrongSeedPhraseState::getNextPrimaryState(StartupController&) {
  if (inFlow(*this, {F::LostMondrelReplacement, F::LostMondrelConvertToRegularAccount})) {
    return getBackState();
  }
  return nullptr;
}

void UserProfileWrongSeedPhraseState::executeBackCommand(StartupController& controller) {
  if (inFlow(*this, {F::LostMondrelReplacement, F::LostMondrelConvertToRegularAccount})) {
    setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, false);
  }
}

void UserProfileWrongSeedPhraseState::executePrimaryCommand(StartupController& controller) {
  executeBackCommand(controller);
}

}  // namespace velkor::startup
