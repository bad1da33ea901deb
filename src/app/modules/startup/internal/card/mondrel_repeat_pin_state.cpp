#include "app/modules/startup/internal/card/mondrel_repeat_pin_state.h"

#include <vector>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelRepeatPinState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}

void MondrelRepeatPinState::executePrimaryCommand(StartupController& controller) {
  if (!controller.getPinMatch()) return;
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      controller.storePinToMondrel(controller.getPin(), controller.generateRandomPUK());
      break;
    case F::FirstRunOldUserMondrelImport:
    case F::AppLogin:
      if (controller.getRecoverUsingSeedPhraseWhileLogin()) {
        controller.runGetMetadataFlow(false, false, {});
      } else {
        controller.storePinToMondrel(controller.getPin(), {});
      }
      break;
    case F::LostMondrelReplacement:
      controller.storePinToMondrel(controller.getPin(), {});
      break;
    default:
      break;
  }
}

StatePtr MondrelRepeatPinState::resolveMondrelNextState(const std::string& responseType,
                                                        const mondrel::MondrelEvent& event,
                                                        StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      if (responseType == rt::kEnterMnemonic && event.error == err::kLoadingKeys) {
        controller.buildSeedPhrasesFromIndexes(event.seedPhraseIndexes);
        return next(S::MondrelPinSet, *this, getBackState());
      }
      return nullptr;
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      if (responseType == rt::kFlowResult && event.error.empty() && !event.keyUid.empty()) {
        controller.setKeyUid(event.keyUid);
        return next(S::MondrelPinSet, *this,
                    findBackStateWithTargetedStateType(self(), S::UserProfileImportSeedPhrase));
      }
      return nullptr;
    case F::FirstRunOldUserMondrelImport:
    case F::AppLogin:
      return resolveRecovery(responseType, event, controller);
    case F::LostMondrelReplacement:
      if (responseType == rt::kFlowResult && event.error.empty()) {
        controller.setMondrelEvent(event);
        controller.setPukValid(true);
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
StatePtr MondrelRepeatPinState::resolveRecovery(const std::string& responseType,
                                                const mondrel::MondrelEvent& event,
                                                StartupController& controller) {
  using mondrel::MondrelFlowType;
  const bool onboarding = flowType() == F::FirstRunOldUserMondrelImport;
  const auto recoverBack = [&]() -> StatePtr {
    return onboarding ? findBackStateWithTargetedStateType(self(), S::RecoverOldUser) : nullptr;
  };
  const auto serviceFlow = controller.getCurrentMondrelServiceFlow();
  if (serviceFlow == MondrelFlowType::GetMetadata) {
    controller.setMetadataFromMondrel(event.cardMetadata);
    if (responseType == rt::kFlowResult && event.error.empty()) {
      oldMondrelUid_ = event.instanceUID;
      controller.runLoadAccountFlow(controller.getSeedPhraseLength(), controller.getSeedPhrase(),
                                    controller.getPin(), {}, true);
      return nullptr;
    }
  }
  const bool loading = onboarding ? (serviceFlow == MondrelFlowType::RecoverAccount ||
                                     serviceFlow == MondrelFlowType::LoadAccount)
                                  : (serviceFlow == MondrelFlowType::Login ||
                                     serviceFlow == MondrelFlowType::LoadAccount);
  if (loading) {
    if (responseType == rt::kEnterPuk) {
      if (event.error == err::kPuk) {
        controller.setRemainingAttempts(event.pukRetries);
        controller.setPukValid(false);
      }
      return next(event.pukRetries > 0 ? S::MondrelPinSet : S::MondrelMaxPukRetriesReached, *this,
                  getBackState());
    }
    if (responseType == rt::kSwapCard && event.error == err::kPukRetries) {
      setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
      return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
    }
    if (responseType == rt::kSwapCard && event.error == err::kFreePairingSlots) {
      return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
    }
    if (responseType == rt::kFlowResult) {
      // A result that carries an error is no success.
      if (!event.error.empty()) return nullptr;
      controller.setMondrelEvent(event);
      controller.setPukValid(true);
      if (controller.getRecoverUsingSeedPhraseWhileLogin()) {
        controller.addToMondrelUidPairsToCheckForAChangeAfterLogin(oldMondrelUid_,
                                                                   event.instanceUID);
        const auto metadata = controller.getMetadataFromMondrel();
        std::vector<std::string> paths;
        paths.reserve(metadata.walletAccounts.size());
        for (const auto& account : metadata.walletAccounts) paths.push_back(account.path);
        controller.runStoreMetadataFlow(metadata.name, controller.getPin(), paths);
        return nullptr;
      }
      return next(S::MondrelPinSet, *this, recoverBack());
    }
  }
  if (serviceFlow == MondrelFlowType::StoreMetadata && responseType == rt::kFlowResult &&
      event.error.empty() && !event.instanceUID.empty()) {
    return next(S::MondrelPinSet, *this, recoverBack());
  }
  return nullptr;
}

}  // namespace velkor::startup
