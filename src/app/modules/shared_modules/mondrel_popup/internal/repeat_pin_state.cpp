/*
 * Confirms the new PIN and sends it on by the route each flow needs. In the setup flows and when
 * unlocking by PUK, PreSecondary stores the PIN on the card and the card's answer leads to the
 * next step; when changing the PIN or unlocking by seed phrase, Secondary moves on at once and
 * nothing is stored here. The PIN, the match flag and the PUK result live in the controller, which
 * later steps share.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/repeat_pin_state.h"

#include <array>

#include "app/modules/shared_models/keypair_account_item.h"
#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

namespace {

// Unlocking by PUK: the card's metadata is read while the PUK is checked.
bool checkingPuk(const Event&, const State&, C& controller) {
  // The service flow is tested as well, so that answers belonging to another card flow are not
  // taken for the result of a PUK check.
  return !controller.unlockUsingSeedPhrase() &&
         controller.getCurrentMondrelServiceFlow() == mondrel::MondrelFlowType::GetMetadata;
}

}  // namespace

MondrelPopupState::ActionRows RepeatPinState::actionRows() const {
  // The table is built by a lambda run at compile time, which lets several rows share the named
  // conditions.
  static constexpr auto kRows = [] {
    constexpr auto mismatch = [](const State&, C& controller) { return !controller.getPinMatch(); };
    constexpr auto bySeedPhrase = [](const State&, C& controller) {
      return controller.unlockUsingSeedPhrase();
    };
    // The mismatch rows have neither a run nor a next step and come first for their action. With
    // differing PINs, Secondary therefore leads nowhere and PreSecondary stores nothing; moved
    // below the flow rows, they would no longer guard them.
    return std::to_array<ActionRow>({
        {.action = A::Secondary, .when = mismatch},
        {.action = A::Secondary, .flows = {F::ChangeMondrelPin}, .next = T::ChangingMondrelPin},
        {.action = A::Secondary,
         .flows = {F::UnlockMondrel},
         .when = bySeedPhrase,
         .next = T::UnlockingMondrel},
        {.action = A::Cancel,
         .flows = {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                   F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel, F::ChangeMondrelPin},
         .run = endCancelled},
        {.action = A::PreBack,
         .run =
             [](State&, C& controller) {
               // Both are cleared together, so an earlier match cannot vouch for a PIN typed after
               // going back.
               controller.setPin("");
               controller.setPinMatch(false);
             }},
        {.action = A::PreSecondary, .when = mismatch},
        {.action = A::PreSecondary,
         .flows = kSetupFlows,
         .run =
             [](State&, C& controller) {
               // A setup gives the card a random PUK, passed straight into the call and not kept
               // by this state. The unlock row below passes an empty PUK instead.
               controller.storePinToMondrel(controller.getPin(), controller.generateRandomPUK());
             }},
        {.action = A::PreSecondary,
         .flows = {F::UnlockMondrel},
         .when = [](const State&, C& controller) { return !controller.unlockUsingSeedPhrase(); },
         .run = [](State&,
                   C& controller) { controller.storePinToMondrel(controller.getPin(), ""); }},
    });
  }();
  return kRows;
}

MondrelPopupState::CardRows RepeatPinState::cardRows() const {
  static constexpr auto kRows = join(kPresence, [] {
    // Shared by both refusal rows, so the attempts are kept and the PUK is marked invalid whether
    // or not tries remain.
    constexpr auto refused = [](const Event& event, State& state, C& controller) {
      keepPukAttempts(event, state, controller);
      controller.setPukValid(false);
    };
    // The two kEnterPuk rows differ only in the retry test, so their order counts: with pukRetries
    // at 2 the first leads to PinSet, with 0 the second leads to MaxPukRetriesReached. PinSet is
    // thus reached after a refused PUK as well as an accepted one, and only the PUK-valid flag
    // tells them apart.
    return std::to_array<CardRow>({
        {.flows = {F::SetupNewMondrel},
         .response = rt::kEnterMnemonic,
         .error = rc::kLoadingKeys,
         .run =
             [](const Event& event, State&, C& controller) {
               controller.setMondrelUidTheSelectedKeypairIsMigratedTo(event.instanceUID);
             },
         .next = T::PinSet},
        {.flows = {F::SetupNewMondrelNewSeedPhrase},
         .response = rt::kEnterMnemonic,
         .error = rc::kLoadingKeys,
         .run =
             [](const Event& event, State&, C& controller) {
               // The phrase arrives as word indexes and is built now, because the later word-entry
               // step stores the phrase the controller keeps.
               controller.buildSeedPhrasesFromIndexes(event.seedPhraseIndexes);
             },
         .next = T::PinSet},
        {.flows = {F::SetupNewMondrelOldSeedPhrase},
         .response = rt::kFlowResult,
         .when = carriesKeyUid,
         .run =
             [](const Event& event, State&, C& controller) {
               controller.setMondrelUid(event.instanceUID);
               // The key pair is new here, so the item starts with just the key uid and one
               // default account.
               auto item = shared_models::KeyPairItem::newKeyPairItem(event.keyUid);
               item->setIcon("mondrel");
               item->setPairType(shared_models::KeyPairType::SeedImport);
               item->addAccount(shared_models::KeyPairAccountItem::newKeyPairAccountItem());
               controller.setKeyPairForProcessing(item);
             },
         .next = T::PinSet},
        {.flows = {F::UnlockMondrel},
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .when =
             [](const Event& event, const State& state, C& controller) {
               return event.pukRetries > 0 && checkingPuk(event, state, controller);
             },
         .run = refused,
         .next = T::PinSet},
        {.flows = {F::UnlockMondrel},
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .when = checkingPuk,
         .run = refused,
         .next = T::MaxPukRetriesReached},
        {.flows = {F::UnlockMondrel},
         .response = rt::kFlowResult,
         .when = checkingPuk,
         .run = [](const Event&, State&, C& controller) { controller.setPukValid(true); },
         .next = T::PinSet},
    });
  }());
  return kRows;
}

}  // namespace velkor::mondrel_popup
