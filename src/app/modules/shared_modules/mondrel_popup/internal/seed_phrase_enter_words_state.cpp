/*
 * Puts the seed phrase on the card once the user has confirmed it, then follows the card's answer.
 * PrePrimary sends the phrase kept in the controller, and a flow result carrying a key uid moves
 * the flow on: to migration for an existing key pair, to naming the card for a new one.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_enter_words_state.h"

#include <array>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows SeedPhraseEnterWordsState::actionRows() const {
  // Only the SetupNewMondrel row has to set the phrase first; in the new-phrase flow
  // RepeatPinState has already built it in the controller.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::PrePrimary,
        .flows = {F::SetupNewMondrel},
        .run =
            [](State&, C& controller) {
              // Must come before the store call, which reads the kept phrase; the other way round,
              // whatever was kept before would be sent.
              controller.setSeedPhrase(controller.getProfileMnemonic());
              storeKeptSeedPhraseOnCard(controller);
            }},
       {.action = A::PrePrimary,
        .flows = {F::SetupNewMondrelNewSeedPhrase},
        .run = [](State&, C& controller) { storeKeptSeedPhraseOnCard(controller); }},
       {.action = A::Cancel,
        .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase},
        .run = endCancelled}});
  return kRows;
}

MondrelPopupState::CardRows SeedPhraseEnterWordsState::cardRows() const {
  // The presence rows come first, so reader and card problems are dealt with ahead of the flow
  // rows. Both flow rows need a key uid, so a flow result without one matches neither.
  static constexpr auto kRows =
      join(kPresence,
           std::to_array<CardRow>({
               // The profile keeps its mnemonic until the move has gone through: a
               // refused password or a failed conversion must not lose it.
               {.flows = {F::SetupNewMondrel},
                .response = rt::kFlowResult,
                .when = carriesKeyUid,
                .next = T::MigratingKeyPair},
               {.flows = {F::SetupNewMondrelNewSeedPhrase},
                .response = rt::kFlowResult,
                .when = carriesKeyUid,
                .run =
                    [](const Event& event, State&, C& controller) {
                      controller.setMondrelUid(event.instanceUID);
                      // Only its key uid is known until the accounts are set up.
                      auto item = shared_models::KeyPairItem::newKeyPairItem(event.keyUid);
                      item->setIcon("mondrel");
                      item->setPairType(shared_models::KeyPairType::SeedImport);
                      item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
                      // The item is in place before the naming step, which works on the key pair
                      // in processing.
                      controller.setKeyPairForProcessing(item);
                    },
                .next = T::EnterMondrelName},
           }));
  return kRows;
}

}  // namespace velkor::mondrel_popup
