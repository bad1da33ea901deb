#include "app/modules/shared_modules/mondrel_popup/internal/popup_enter_seed_phrase_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PopupEnterSeedPhraseState::PopupEnterSeedPhraseState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterSeedPhrase, std::move(backState)) {}

MondrelPopupStatePtr newEnterSeedPhraseState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return std::make_shared<PopupEnterSeedPhraseState>(flowType, std::move(backState));
}

void PopupEnterSeedPhraseState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  const std::string phrase = controller.getSeedPhrase();
  switch (flowType()) {
    case F::SetupNewMondrel:
      verifiedSeedPhrase =
          seedPhraseMatchesKeyPair(controller, phrase, controller.getSelectedKeyPairDto().keyUid);
      if (verifiedSeedPhrase) {
        storeKeptSeedPhraseOnCard(controller);
      } else {
        setFlag(controller, Flag::SeedPhraseRejected);
      }
      return;
    case F::SetupNewMondrelOldSeedPhrase: {
      const OldSeedPhraseCheck check = checkOldSeedPhrase(controller);
      verifiedSeedPhrase = check.valid;
      keyPairAlreadyMigrated = check.keyPairAlreadyMigrated;
      keyPairAlreadyAdded = check.keyPairAlreadyAdded;
      return;
    }
    case F::CreateCopyOfAMondrel:
      verifiedSeedPhrase = seedPhraseMatchesKeyPair(controller, phrase, keyPairKeyUid(controller));
      if (verifiedSeedPhrase) {
        storeKeptSeedPhraseOnCard(controller);
      } else {
        setFlag(controller, Flag::SeedPhraseRejected);
      }
      return;
    case F::UnlockMondrel:
      controller.setUnlockUsingSeedPhrase(true);
      verifiedSeedPhrase = seedPhraseMatchesKeyPair(controller, phrase, keyPairKeyUid(controller));
      if (!verifiedSeedPhrase) setFlag(controller, Flag::SeedPhraseRejected);
      return;
    default:
      return;
  }
}

MondrelPopupStatePtr PopupEnterSeedPhraseState::getNextPrimaryState(
    MondrelPopupController& controller) {
  (void)controller;
  const F flow = flowType();
  switch (flow) {
    case F::SetupNewMondrel:
      return verifiedSeedPhrase ? nullptr : make(T::WrongSeedPhrase, flow);
    case F::CreateCopyOfAMondrel:
      return verifiedSeedPhrase ? nullptr : make(T::WrongSeedPhrase, flow, getBackState());
    case F::SetupNewMondrelOldSeedPhrase:
      if (!verifiedSeedPhrase) return make(T::WrongSeedPhrase, flow, getBackState());
      if (keyPairAlreadyMigrated || keyPairAlreadyAdded) {
        return make(T::SeedPhraseAlreadyInUse, flow, self());
      }
      return nullptr;
    case F::UnlockMondrel:
      return make(verifiedSeedPhrase ? T::CreatePin : T::WrongSeedPhrase, flow);
    default:
      return nullptr;
  }
}

void PopupEnterSeedPhraseState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel,
                           F::CreateCopyOfAMondrel})) {
    endFlow(controller, false);
  }
}

MondrelPopupStatePtr PopupEnterSeedPhraseState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  const bool loaded = is(responseType, rt::kFlowResult) && !event.keyUid.empty();
  switch (flow) {
    case F::SetupNewMondrel:
      return loaded ? make(T::MigratingKeyPair, flow) : nullptr;
    case F::SetupNewMondrelOldSeedPhrase:
      if (is(responseType, rt::kEnterNewPin) && event.error == rc::kRequireInit) {
        return make(T::CreatePin, flow);
      }
      return nullptr;
    case F::CreateCopyOfAMondrel:
      if (!loaded) return nullptr;
      controller.setDestinationMondrelUid(event.instanceUID);
      return make(T::CopyingMondrel, flow);
    default:
      return nullptr;
  }
}

}  // namespace velkor::mondrel_popup
