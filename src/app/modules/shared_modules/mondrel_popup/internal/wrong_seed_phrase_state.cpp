#include "app/modules/shared_modules/mondrel_popup/internal/wrong_seed_phrase_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongSeedPhraseState::WrongSeedPhraseState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongSeedPhrase, std::move(backState)) {}

MondrelPopupStatePtr newWrongSeedPhraseState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return std::make_shared<WrongSeedPhraseState>(flowType, std::move(backState));
}

void WrongSeedPhraseState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  const std::string phrase = controller.getSeedPhrase();
  switch (flowType()) {
    case F::SetupNewMondrel:
      clearFlag(controller, Flag::SeedPhraseRejected);
      verifiedSeedPhrase =
          seedPhraseMatchesKeyPair(controller, phrase, controller.getSelectedKeyPairDto().keyUid);
      if (verifiedSeedPhrase) storeKeptSeedPhraseOnCard(controller);
      return;
    case F::CreateCopyOfAMondrel:
      clearFlag(controller, Flag::SeedPhraseRejected);
      verifiedSeedPhrase = seedPhraseMatchesKeyPair(controller, phrase, keyPairKeyUid(controller));
      if (verifiedSeedPhrase) storeKeptSeedPhraseOnCard(controller);
      return;
    case F::UnlockMondrel:
      controller.setUnlockUsingSeedPhrase(true);
      clearFlag(controller, Flag::SeedPhraseRejected);
      verifiedSeedPhrase = seedPhraseMatchesKeyPair(controller, phrase, keyPairKeyUid(controller));
      if (!verifiedSeedPhrase) setFlag(controller, Flag::SeedPhraseRejected);
      return;
    case F::SetupNewMondrelOldSeedPhrase: {
      // Checked as on the entering step: a step the user cannot leave but
      // through back would trap a corrected phrase.
      const OldSeedPhraseCheck check = checkOldSeedPhrase(controller);
      verifiedSeedPhrase = check.valid;
      keyPairAlreadyMigrated = check.keyPairAlreadyMigrated;
      keyPairAlreadyAdded = check.keyPairAlreadyAdded;
      return;
    }
    default:
      return;
  }
}

MondrelPopupStatePtr WrongSeedPhraseState::getNextPrimaryState(MondrelPopupController& controller) {
  const F flow = flowType();
  switch (flow) {
    case F::SetupNewMondrel:
    case F::CreateCopyOfAMondrel:
      if (verifiedSeedPhrase) return nullptr;
      setFlag(controller, Flag::SeedPhraseRejected);
      return self();
    case F::UnlockMondrel:
      return verifiedSeedPhrase ? make(T::CreatePin, flow) : self();
    case F::SetupNewMondrelOldSeedPhrase:
      if (!verifiedSeedPhrase) return self();
      if (keyPairAlreadyMigrated || keyPairAlreadyAdded) {
        return make(T::SeedPhraseAlreadyInUse, flow, self());
      }
      return nullptr;
    default:
      return nullptr;
  }
}

void WrongSeedPhraseState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::UnlockMondrel, F::CreateCopyOfAMondrel,
                           F::SetupNewMondrelOldSeedPhrase})) {
    endFlow(controller, false);
  }
}

MondrelPopupStatePtr WrongSeedPhraseState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  const bool loaded = is(responseType, rt::kFlowResult) && !event.keyUid.empty();
  switch (flow) {
    case F::SetupNewMondrel:
      if (!loaded) return nullptr;
      clearFlag(controller, Flag::SeedPhraseRejected);
      return make(T::MigratingKeyPair, flow);
    case F::CreateCopyOfAMondrel:
      if (!loaded) return nullptr;
      controller.setDestinationMondrelUid(event.instanceUID);
      clearFlag(controller, Flag::SeedPhraseRejected);
      return make(T::CopyingMondrel, flow);
    case F::SetupNewMondrelOldSeedPhrase:
      // A corrected phrase went onto the card from this step.
      if (is(responseType, rt::kEnterNewPin) && event.error == rc::kRequireInit) {
        return make(T::CreatePin, flow);
      }
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace velkor::mondrel_popup
