/*
 * Checks the typed phrase and routes the popup on the outcome. The pre-primary action runs
 * checkSeedPhrase, which records its result in the state's booleans; the primary rows only read
 * them, so the check has to run first or they act on the initial false or an earlier result. A
 * phrase accepted for a setup or a copy leaves the popup on this step until a card event matches
 * the card rows, while one accepted for an unlock goes straight to CreatePin.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/popup_enter_seed_phrase_state.h"

#include <array>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PopupEnterSeedPhraseState::actionRows() const {
  static constexpr auto kRows = [] {
    using Self = PopupEnterSeedPhraseState;
    // The table is static and has no `this`, so its handlers reach the result fields by casting
    // the state they are given. The cast is unchecked: these rows are valid only for a
    // PopupEnterSeedPhraseState.
    constexpr auto verified = [](const State& state, C&) {
      return static_cast<const Self&>(state).verifiedSeedPhrase;
    };
    constexpr auto alreadyKnown = [](const State& state, C&) {
      const auto& self = static_cast<const Self&>(state);
      return self.keyPairAlreadyMigrated || self.keyPairAlreadyAdded;
    };
    // Order matters within a flow. For SetupNewMondrelOldSeedPhrase an invalid phrase is caught
    // before the already-known test, and a valid phrase that is not yet known matches no primary
    // row, so the step waits for the card to ask for a new PIN.
    return std::to_array<ActionRow>({
        {.action = A::PrePrimary,
         .run = [](State& state,
                   C& controller) { static_cast<Self&>(state).checkSeedPhrase(controller); }},
        // A verified phrase waits for the card.
        {.action = A::Primary,
         .flows = {F::SetupNewMondrel, F::CreateCopyOfAMondrel},
         .when = verified},
        {.action = A::Primary, .flows = {F::SetupNewMondrel}, .next = T::WrongSeedPhrase},
        {.action = A::Primary,
         .flows = {F::CreateCopyOfAMondrel},
         .next = T::WrongSeedPhrase,
         .back = behind},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrelOldSeedPhrase},
         .when = [](const State& state,
                    C&) { return !static_cast<const Self&>(state).verifiedSeedPhrase; },
         .next = T::WrongSeedPhrase,
         .back = behind},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrelOldSeedPhrase},
         .when = alreadyKnown,
         .next = T::SeedPhraseAlreadyInUse,
         .back = here},
        {.action = A::Primary, .flows = {F::UnlockMondrel}, .when = verified, .next = T::CreatePin},
        {.action = A::Primary, .flows = {F::UnlockMondrel}, .next = T::WrongSeedPhrase},
        {.action = A::Cancel,
         .flows = {F::SetupNewMondrel, F::SetupNewMondrelOldSeedPhrase, F::UnlockMondrel,
                   F::CreateCopyOfAMondrel},
         .run = endCancelled},
    });
  }();
  return kRows;
}

MondrelPopupState::CardRows PopupEnterSeedPhraseState::cardRows() const {
  // A flow result without a key uid does not match the setup and copy rows, so it starts neither a
  // migration nor a copy.
  static constexpr auto kRows = join(kPresence, std::to_array<CardRow>({
                                                    {.flows = {F::SetupNewMondrel},
                                                     .response = rt::kFlowResult,
                                                     .when = carriesKeyUid,
                                                     .next = T::MigratingKeyPair},
                                                    {.flows = {F::SetupNewMondrelOldSeedPhrase},
                                                     .response = rt::kEnterNewPin,
                                                     .error = rc::kRequireInit,
                                                     .next = T::CreatePin},
                                                    {.flows = {F::CreateCopyOfAMondrel},
                                                     .response = rt::kFlowResult,
                                                     .when = carriesKeyUid,
                                                     .run = keepDestinationCard,
                                                     .next = T::CopyingMondrel},
                                                }));
  return kRows;
}

void PopupEnterSeedPhraseState::checkSeedPhrase(MondrelPopupController& controller) {
  const std::string phrase = controller.getSeedPhrase();
  switch (flowType()) {
    case F::SetupNewMondrel:
      verifiedSeedPhrase =
          seedPhraseMatchesKeyPair(controller, phrase, controller.getSelectedKeyPairDto().keyUid);
      // Only a matching phrase is sent on to the card; a mismatch just records the flag.
      if (verifiedSeedPhrase) {
        storeKeptSeedPhraseOnCard(controller);
      } else {
        setFlag(controller, Flag::SeedPhraseRejected);
      }
      return;
    case F::SetupNewMondrelOldSeedPhrase: {
      // All three fields are overwritten, so a newly typed phrase does not inherit the outcome of
      // the one before it.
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
      // Set before the comparison, so it holds even when the phrase is rejected; PinSetState asks
      // the controller for this mode later in the flow. Unlike the setup and copy branches, this
      // one does not call storeKeptSeedPhraseOnCard.
      controller.setUnlockUsingSeedPhrase(true);
      verifiedSeedPhrase = seedPhraseMatchesKeyPair(controller, phrase, keyPairKeyUid(controller));
      if (!verifiedSeedPhrase) setFlag(controller, Flag::SeedPhraseRejected);
      return;
    default:
      return;
  }
}

}  // namespace velkor::mondrel_popup
