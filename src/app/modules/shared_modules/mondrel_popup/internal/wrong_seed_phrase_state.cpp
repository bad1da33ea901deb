/*
 * Lets the user retype a refused seed phrase and decides, for each flow, where a good one leads. A
 * primary action first runs checkSeedPhrase, which leaves its verdict in the step's public fields;
 * the primary rows then read those fields to pick the next step or stay here. In the setup and
 * copy flows a good phrase chooses no step by itself: the step waits for the card's answer, which
 * cardRows turns into the next one. The unlock flow needs no such answer and goes on at once.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_seed_phrase_state.h"

#include <array>
#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_checks.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// Rows for the same action and flows depend on their order: the conditional one stands first, and
// the unconditional one after it catches a phrase that failed. For an old phrase no primary row
// covers the good case, valid and not yet known, because the card's request for a new PIN moves
// that flow on. The table has static storage, so it outlives the call.
MondrelPopupState::ActionRows WrongSeedPhraseState::actionRows() const {
  static constexpr auto kRows = [] {
    using Self = WrongSeedPhraseState;
    constexpr auto verified = [](const State& state, C&) {
      return static_cast<const Self&>(state).verifiedSeedPhrase;
    };
    constexpr auto alreadyKnown = [](const State& state, C&) {
      const auto& self = static_cast<const Self&>(state);
      return self.keyPairAlreadyMigrated || self.keyPairAlreadyAdded;
    };
    // Answers this same step object, not a fresh one, so its back step and the results of the last
    // check stay in place for the next try.
    constexpr auto again = [](State& state, C&) { return state.shared_from_this(); };
    return std::to_array<ActionRow>({
        {.action = A::PrePrimary,
         .run = [](State& state,
                   C& controller) { static_cast<Self&>(state).checkSeedPhrase(controller); }},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrel, F::CreateCopyOfAMondrel},
         .when = verified},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrel, F::CreateCopyOfAMondrel},
         .run = raise<Flag::SeedPhraseRejected>,
         .to = again},
        {.action = A::Primary, .flows = {F::UnlockMondrel}, .when = verified, .next = T::CreatePin},
        {.action = A::Primary, .flows = {F::UnlockMondrel}, .to = again},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrelOldSeedPhrase},
         .when = [](const State& state,
                    C&) { return !static_cast<const Self&>(state).verifiedSeedPhrase; },
         .to = again},
        {.action = A::Primary,
         .flows = {F::SetupNewMondrelOldSeedPhrase},
         .when = alreadyKnown,
         .next = T::SeedPhraseAlreadyInUse,
         .back = here},
        {.action = A::Cancel,
         .flows = {F::SetupNewMondrel, F::UnlockMondrel, F::CreateCopyOfAMondrel,
                   F::SetupNewMondrelOldSeedPhrase},
         .run = endCancelled},
    });
  }();
  return kRows;
}

// The rows shared through kPresence come first, then the answers that end the wait after a good
// phrase. A flow result counts only when it carries a key uid. Unlocking has no row of its own
// here, since its primary action already leads to CreatePin.
MondrelPopupState::CardRows WrongSeedPhraseState::cardRows() const {
  static constexpr auto kRows = join(
      kPresence, std::to_array<CardRow>({
                     {.flows = {F::SetupNewMondrel},
                      .response = rt::kFlowResult,
                      .when = carriesKeyUid,
                      .run = [](const Event&, State&,
                                C& controller) { clearFlag(controller, Flag::SeedPhraseRejected); },
                      .next = T::MigratingKeyPair},
                     {.flows = {F::CreateCopyOfAMondrel},
                      .response = rt::kFlowResult,
                      .when = carriesKeyUid,
                      .run =
                          [](const Event& event, State& state, C& controller) {
                            keepDestinationCard(event, state, controller);
                            clearFlag(controller, Flag::SeedPhraseRejected);
                          },
                      .next = T::CopyingMondrel},
                     // A corrected phrase went onto the card from this step.
                     {.flows = {F::SetupNewMondrelOldSeedPhrase},
                      .response = rt::kEnterNewPin,
                      .error = rc::kRequireInit,
                      .next = T::CreatePin},
                 }));
  return kRows;
}

void WrongSeedPhraseState::checkSeedPhrase(MondrelPopupController& controller) {
  const std::string phrase = controller.getSeedPhrase();
  switch (flowType()) {
    case F::SetupNewMondrel:
      // The old refusal is cleared before the check; if this phrase fails too, the fallback
      // primary row raises it again.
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
    // A match writes nothing to the card here. The refusal flag is set on the spot because the
    // unlock flow's fallback row only stays on the step and runs nothing.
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
      // All three results are replaced on each try, so a phrase found in use earlier cannot send a
      // different one to SeedPhraseAlreadyInUse.
      verifiedSeedPhrase = check.valid;
      keyPairAlreadyMigrated = check.keyPairAlreadyMigrated;
      keyPairAlreadyAdded = check.keyPairAlreadyAdded;
      return;
    }
    default:
      return;
  }
}

}  // namespace velkor::mondrel_popup
