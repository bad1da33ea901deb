#include "app/modules/startup/internal/card/mondrel_enter_seed_phrase_words_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEnterSeedPhraseWordsState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
  c.setPinMatch(false);
}

void MondrelEnterSeedPhraseWordsState::executePrimaryCommand(
    [[maybe_unused]] StartupController& c) {
  c.storeSeedPhraseToMondrel(c.getSeedPhraseLength(), c.getSeedPhrase());
}

StatePtr MondrelEnterSeedPhraseWordsState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (flowType() != F::FirstRunNewUserNewMondrelKeys) return nullptr;
  if (t == rt::kFlowResult && e.error.empty() && !e.keyUid.empty()) {
    c.setKeyUid(e.keyUid);
    return next(S::UserProfileCreate, *this,
                findBackStateWithTargetedStateType(self(), S::WelcomeNewVelkorUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
