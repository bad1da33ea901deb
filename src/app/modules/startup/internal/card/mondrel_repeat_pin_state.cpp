#include "app/modules/startup/internal/card/mondrel_repeat_pin_state.h"

#include <vector>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelRepeatPinState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
  c.setPinMatch(false);
}

void MondrelRepeatPinState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (!c.getPinMatch()) return;
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      c.storePinToMondrel(c.getPin(), c.generateRandomPUK());
      break;
    case F::FirstRunOldUserMondrelImport:
    case F::AppLogin:
      if (c.getRecoverUsingSeedPhraseWhileLogin()) {
        c.runGetMetadataFlow(false, false, {});
      } else {
        c.storePinToMondrel(c.getPin(), {});
      }
      break;
    case F::LostMondrelReplacement:
      c.storePinToMondrel(c.getPin(), {});
      break;
    default:
      break;
  }
}

StatePtr MondrelRepeatPinState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      if (t == rt::kEnterMnemonic && e.error == err::kLoadingKeys) {
        c.buildSeedPhrasesFromIndexes(e.seedPhraseIndexes);
        return next(S::MondrelPinSet, *this, getBackState());
      }
      return nullptr;
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      if (t == rt::kFlowResult && e.error.empty() && !e.keyUid.empty()) {
        c.setKeyUid(e.keyUid);
        return next(S::MondrelPinSet, *this,
                    findBackStateWithTargetedStateType(self(), S::UserProfileImportSeedPhrase));
      }
      return nullptr;
    case F::FirstRunOldUserMondrelImport:
    case F::AppLogin:
      return resolveRecovery(t, e, c);
    case F::LostMondrelReplacement:
      if (t == rt::kFlowResult && e.error.empty()) {
        c.setMondrelEvent(e);
        c.setPukValid(true);
        return next(S::MondrelPinSet, *this,
                    findBackStateWithTargetedStateType(self(), S::LostMondrelOptions));
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// The card profile is restored (by seed phrase or PUK) during onboarding or
// login: read the metadata, reload the card, write the metadata back.
StatePtr MondrelRepeatPinState::resolveRecovery(const std::string& t,
                                                const mondrel::MondrelEvent& e,
                                                StartupController& c) {
  using mondrel::MondrelFlowType;
  const bool onboarding = flowType() == F::FirstRunOldUserMondrelImport;
  const auto recoverBack = [&]() -> StatePtr {
    return onboarding ? findBackStateWithTargetedStateType(self(), S::RecoverOldUser) : nullptr;
  };
  const auto serviceFlow = c.getCurrentMondrelServiceFlow();
  if (serviceFlow == MondrelFlowType::GetMetadata) {
    c.setMetadataFromMondrel(e.cardMetadata);
    if (t == rt::kFlowResult && e.error.empty()) {
      oldMondrelUid_ = e.instanceUID;
      c.runLoadAccountFlow(c.getSeedPhraseLength(), c.getSeedPhrase(), c.getPin(), {}, true);
      return nullptr;
    }
  }
  const bool loading = onboarding ? (serviceFlow == MondrelFlowType::RecoverAccount ||
                                     serviceFlow == MondrelFlowType::LoadAccount)
                                  : (serviceFlow == MondrelFlowType::Login ||
                                     serviceFlow == MondrelFlowType::LoadAccount);
  if (loading) {
    if (t == rt::kEnterPuk) {
      if (e.error == err::kPuk) {
        c.setRemainingAttempts(e.pukRetries);
        c.setPukValid(false);
      }
      return next(e.pukRetries > 0 ? S::MondrelPinSet : S::MondrelMaxPukRetriesReached, *this,
                  getBackState());
    }
    if (t == rt::kSwapCard && e.error == err::kPukRetries) {
      setMondrelDataFlag(c, mondrel_data_flag::kMaxPukReached, true);
      return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
    }
    if (t == rt::kSwapCard && e.error == err::kFreePairingSlots) {
      return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
    }
    if (t == rt::kFlowResult) {
      // A result that carries an error is no success.
      if (!e.error.empty()) return nullptr;
      c.setMondrelEvent(e);
      c.setPukValid(true);
      if (c.getRecoverUsingSeedPhraseWhileLogin()) {
        c.addToMondrelUidPairsToCheckForAChangeAfterLogin(oldMondrelUid_, e.instanceUID);
        const auto metadata = c.getMetadataFromMondrel();
        std::vector<std::string> paths;
        paths.reserve(metadata.walletAccounts.size());
        for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
        c.runStoreMetadataFlow(metadata.name, c.getPin(), paths);
        return nullptr;
      }
      return next(S::MondrelPinSet, *this, recoverBack());
    }
  }
  if (serviceFlow == MondrelFlowType::StoreMetadata && t == rt::kFlowResult && e.error.empty() &&
      !e.instanceUID.empty()) {
    return next(S::MondrelPinSet, *this, recoverBack());
  }
  return nullptr;
}

}  // namespace velkor::startup
