#include "app/modules/startup/internal/onboarding/user_profile_enter_seed_phrase_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr UserProfileEnterSeedPhraseState::getNextPrimaryState(
    [[maybe_unused]] StartupController& c) {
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

void UserProfileEnterSeedPhraseState::executeBackCommand([[maybe_unused]] StartupController& c) {
  if (flowType() == F::FirstRunNewUserImportSeedPhraseIntoMondrel) c.cancelCurrentFlow();
}

void UserProfileEnterSeedPhraseState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (inFlow(*this, {F::FirstRunNewUserImportSeedPhrase, F::FirstRunOldUserImportSeedPhrase})) {
    successfulImport_ = c.importMnemonic();
    return;
  }
  successfulImport_ = c.validMnemonic(c.getSeedPhrase());
  if (!successfulImport_) return;
  setMondrelDataFlag(c, mondrel_data_flag::kSeedPhraseMismatch, false);
  const auto keyUid = c.getKeyUidForSeedPhrase(c.getSeedPhrase());
  // A phrase whose key uid could not be derived matches nothing.
  const auto matches = [&](bool same) { return !keyUid.empty() && same; };
  switch (flowType()) {
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      c.storeSeedPhraseToMondrel(c.getSeedPhraseLength(), c.getSeedPhrase());
      return;
    case F::FirstRunOldUserMondrelImport:
      enteredMnemonicMatchTargetedKeyUid_ = matches(keyUid == c.getKeyUid());
      break;
    case F::AppLogin:
    case F::LostMondrelConvertToRegularAccount:
      enteredMnemonicMatchTargetedKeyUid_ = matches(c.keyUidMatchSelectedLoginAccount(keyUid));
      break;
    case F::LostMondrelReplacement:
      enteredMnemonicMatchTargetedKeyUid_ = matches(c.keyUidMatchSelectedLoginAccount(keyUid));
      if (enteredMnemonicMatchTargetedKeyUid_) {
        c.storeSeedPhraseToMondrel(c.getSeedPhraseLength(), c.getSeedPhrase());
      }
      break;
    default:
      return;
  }
  if (!enteredMnemonicMatchTargetedKeyUid_) {
    setMondrelDataFlag(c, mondrel_data_flag::kSeedPhraseMismatch, true);
  }
}

StatePtr UserProfileEnterSeedPhraseState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
