#include "app/modules/startup/internal/card/mondrel_not_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelNotEmptyState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::LostMondrelReplacement) controller.cancelCurrentFlow();
}

void MondrelNotEmptyState::executePrimaryCommand(StartupController& controller) {
  if (inFlow(*this, {F::FirstRunNewUserNewMondrelKeys,
                     F::FirstRunNewUserImportSeedPhraseIntoMondrel, F::LostMondrelReplacement})) {
    controller.runFactoryResetPopup();
  }
}

void MondrelNotEmptyState::executeSecondaryCommand(StartupController& controller) {
  if (inFlow(*this,
             {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel})) {
    controller.runLoadAccountFlow();
  }
}

StatePtr MondrelNotEmptyState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (responseType != rt::kEnterNewPin || event.error != err::kRequireInit) return nullptr;
  if (flowType() == F::FirstRunNewUserNewMondrelKeys) {
    return next(S::MondrelCreatePin, *this, getBackState());
  }
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) {
    return next(S::UserProfileEnterSeedPhrase, *this, getBackState());
  }
  return nullptr;
}

}  // namespace velkor::startup
