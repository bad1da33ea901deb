#include "app/modules/startup/internal/card/mondrel_enter_seed_phrase_words_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEnterSeedPhraseWordsState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}

void MondrelEnterSeedPhraseWordsState::executePrimaryCommand(StartupController& controller) {
  controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(), controller.getSeedPhrase());
}

StatePtr MondrelEnterSeedPhraseWordsState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (flowType() != F::FirstRunNewUserNewMondrelKeys) return nullptr;
  if (responseType == rt::kFlowResult && event.error.empty() && !event.keyUid.empty()) {
    controller.setKeyUid(event.keyUid);
    return next(S::UserProfileCreate, *this,
                findBackStateWithTargetedStateType(self(), S::WelcomeNewVelkorUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
