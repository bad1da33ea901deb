#include "app/modules/startup/internal/onboarding/user_profile_enter_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileEnterSeedPhraseState::getNextPrimaryState(StartupController&) {
  if (!successfulImport_) return nullptr;
  const bool match = enteredMnemonicMatchTargetedKeyUid_;
  switch (flowType()) {
    case F::FirstRunNewUserImportSeedPhrase:
      return next(S::UserProfileCreate, *this, self());
    case F::FirstRunOldUserMondrelImport:
      return match ? next(S::MondrelCreatePin, *this, self())
                   : next(S::MondrelWrongMondrel, *this,
                          findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
    case F::FirstRunOldUserImportSeedPhrase:
      return next(S::UserProfileCreatePassword, *this, self());
    case F::AppLogin:
      return next(match ? S::MondrelCreatePin : S::MondrelWrongMondrel, *this, self());
    case F::LostMondrelReplacement:
      return next(match ? S::MondrelCreatePin : S::UserProfileWrongSeedPhrase, *this, self());
    case F::LostMondrelConvertToRegularAccount:
      return next(match ? S::UserProfileCreatePassword : S::UserProfileWrongSeedPhrase, *this,
                  self());
    default:
      return nullptr;
  }
}

void UserProfileEnterSeedPhraseState::executeBackCommand(StartupController& controller) {
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) controller.cancelCurrentFlow();
}

void UserProfileEnterSeedPhraseState::executePrimaryCommand(StartupController& controller) {
  if (inFlow(*this, {F::FirstRunNewUserImportSeedPhrase, F::FirstRunOldUserImportSeedPhrase})) {
    successfulImport_ = controller.importMnemonic();
    return;
  }
  successfulImport_ = controller.validMnemonic(controller.getSeedPhrase());
  if (!successfulImport_) return;
  setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, false);
  const auto keyUid = controller.getKeyUidForSeedPhrase(controller.getSeedPhrase());
  // A phrase whose key uid could not be derived matches nothing.
  const auto matches = [&](bool same) { return !keyUid.empty() && same; };
  switch (flowType()) {
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(),
                                          controller.getSeedPhrase());
      return;
    case F::FirstRunOldUserMondrelImport:
      enteredMnemonicMatchTargetedKeyUid_ = matches(keyUid == controller.getKeyUid());
      break;
    case F::AppLogin:
    case F::LostMondrelConvertToRegularAccount:
      enteredMnemonicMatchTargetedKeyUid_ =
          matches(controller.keyUidMatchSelectedLoginAccount(keyUid));
      break;
    case F::LostMondrelReplacement:
      enteredMnemonicMatchTargetedKeyUid_ =
          matches(controller.keyUidMatchSelectedLoginAccount(keyUid));
      if (enteredMnemonicMatchTargetedKeyUid_) {
        controller.storeSeedPhraseToMondrel(controller.getSeedPhraseLength(),
                                            controller.getSeedPhrase());
      }
      break;
    default:
      return;
  }
  if (!enteredMnemonicMatchTargetedKeyUid_) {
    setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, true);
  }
}

StatePtr UserProfileEnterSeedPhraseState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
