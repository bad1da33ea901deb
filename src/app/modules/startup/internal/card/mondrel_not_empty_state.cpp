#include "app/modules/startup/internal/card/mondrel_not_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelNotEmptyState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::LostMondrelReplacement) c.cancelCurrentFlow();
}

void MondrelNotEmptyState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (inFlow(*this, {F::FirstRunNewUserNewMondrelKeys,
                     F::FirstRunNewUserImportSeedPhraseIntoMondrel, F::LostMondrelReplacement})) {
    c.runFactoryResetPopup();
  }
}

void MondrelNotEmptyState::executeSecondaryCommand([[maybe_unused]] StartupController& c) {
  if (inFlow(*this,
             {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel})) {
    c.runLoadAccountFlow();
  }
}

StatePtr MondrelNotEmptyState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (t != rt::kEnterNewPin || e.error != err::kRequireInit) return nullptr;
  if (flowType() == F::FirstRunNewUserNewMondrelKeys) {
    return next(S::MondrelCreatePin, *this, getBackState());
  }
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) {
    return next(S::UserProfileEnterSeedPhrase, *this, getBackState());
  }
  return nullptr;
}

}  // namespace velkor::startup
