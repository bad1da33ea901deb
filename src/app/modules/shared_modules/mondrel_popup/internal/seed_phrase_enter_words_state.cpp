#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_enter_words_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

// The key pair of a phrase the card has just taken: only its key uid is
// known until the accounts are set up.
std::shared_ptr<shared_models::KeyPairItem> newCardKeyPair(const std::string& keyUid) {
  auto item = shared_models::KeyPairItem::newKeyPairItem(keyUid);
  item->setIcon("mondrel");
  item->setPairType(shared_models::KeyPairType::SeedImport);
  item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
  return item;
}

}  // namespace

SeedPhraseEnterWordsState::SeedPhraseEnterWordsState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::SeedPhraseEnterWords, std::move(backState)) {}

MondrelPopupStatePtr newSeedPhraseEnterWordsState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<SeedPhraseEnterWordsState>(flowType, std::move(backState));
}

void SeedPhraseEnterWordsState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  switch (flowType()) {
    case F::SetupNewMondrel:
      controller.setSeedPhrase(controller.getProfileMnemonic());
      storeKeptSeedPhraseOnCard(controller);
      return;
    case F::SetupNewMondrelNewSeedPhrase:
      storeKeptSeedPhraseOnCard(controller);
      return;
    default:
      return;
  }
}

void SeedPhraseEnterWordsState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase})) {
    endFlow(controller, false);
  }
}

MondrelPopupStatePtr SeedPhraseEnterWordsState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  if (!is(responseType, rt::kFlowResult) || event.keyUid.empty()) return nullptr;
  const F flow = flowType();
  switch (flow) {
    case F::SetupNewMondrel:
      // The profile keeps its mnemonic until the move has gone through: a
      // refused password or a failed conversion must not lose it.
      return make(T::MigratingKeyPair, flow);
    case F::SetupNewMondrelNewSeedPhrase:
      controller.setMondrelUid(event.instanceUID);
      controller.setKeyPairForProcessing(newCardKeyPair(event.keyUid));
      return make(T::EnterMondrelName, flow);
    default:
      return nullptr;
  }
}

}  // namespace velkor::mondrel_popup
