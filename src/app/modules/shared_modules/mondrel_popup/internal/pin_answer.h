/*
 * Builds the compile-time table that turns a card event into effects on the controller and a next
 * step. The blocked rows come first, then the rows for a refusal with attempts left, then the rows
 * for an accepted PIN. The template flag picks the middle part and is handed to the effects, so
 * the first PIN step and the step after a refusal share the rest. Rows overlap on flow and
 * response, so their order is part of the logic.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

// The card's answer to a PIN typed in a PIN step, by flow: rejected (with
// the attempts left), used up, or accepted (the flow's own work, then
// `PinVerified`; an authentication ends there). `afterRejection` is for the
// step shown once the card has refused a PIN: it stays itself on a new
// refusal. The presence rows come first.
namespace velkor::mondrel_popup::state_helpers {

// The flag a flow records before its card is shown as blocked.
[[nodiscard]] std::optional<Flag> flagBeforeBlocked(F flow, bool afterRejection,
                                                    bool copySourceRead);
template <bool afterRejection>
void flagBlocked(const Event&, State& state, C& controller) {
  // Only a copy looks at CopySourceRead; other flows pass false, which flagBeforeBlocked ignores
  // for them.
  const bool sourceRead =
      state.flowType() == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead);
  if (const auto flag = flagBeforeBlocked(state.flowType(), afterRejection, sourceRead)) {
    setFlag(controller, *flag);
  }
}
template <bool afterRejection>
void flagBlockedAfterAttempts(const Event& event, State& state, C& controller) {
  // The count is stored even when the flow has no flag to record.
  controller.setRemainingAttempts(event.pinRetries);
  flagBlocked<afterRejection>(event, state, controller);
}
[[nodiscard]] bool pinFromKeychain(const Event&, const State& state, C& controller);
void keepPinAttemptsOf(const Event& event, State&, C& controller);
template <bool afterRejection>
void authenticated(const Event&, State&, C& controller) {
  // With afterRejection true the short circuit skips the keychain altogether. The PIN is handed
  // over before endFlow, which runs in both variants.
  if (!afterRejection && controller.offerToStoreUpdatedPinToKeychain()) {
    controller.tryToStoreDataToKeychain(controller.getPin());
  }
  endFlow(controller, true);
}
[[nodiscard]] MondrelPopupStatePtr importCardKeyPair(std::string_view, const Event& event,
                                                     State& state, C& controller);
void keepCopySource(const Event& event, State&, C& controller);
void keepCardMetadata(const Event& event, State&, C& controller);

inline constexpr Flows kPinFlows = Flows::allBut({F::General, F::UnlockMondrel});

template <bool afterRejection>
constexpr auto pinAnswerRows() {
  // Must stand before the refusal rows, which do not look at the count: a refused PIN with 0
  // attempts left would otherwise match them and lead to another PIN prompt. With 2 left this
  // guard is false and the refusal rows take the event.
  constexpr auto blockedRows = std::to_array<CardRow>({
      {.flows = kPinFlows,
       .response = rt::kEnterPin,
       .error = rc::kPin,
       .when = [](const Event& event, const State&, C&) { return event.pinRetries <= 0; },
       .run = flagBlockedAfterAttempts<afterRejection>,
       .next = T::MaxPinRetriesReached},
  });
  // For a copy, the guarded row precedes the shared one: until CopySourceRead is set the result
  // runs keepCopySource, and after that the same response falls through to keepCardMetadata. The
  // import row uses `to` instead of `next`, since importCardKeyPair can also return the failure
  // step. The PUK row takes a card with, say, 0 PIN and 3 PUK attempts; at 0 and 0 it does not
  // match.
  constexpr auto successRows = std::to_array<CardRow>({
      {.flows = kPinFlows,
       .response = rt::kEnterPuk,
       .error = kNoError,
       .when = [](const Event& event, const State&,
                  C&) { return event.pinRetries == 0 && event.pukRetries > 0; },
       .run = flagBlocked<afterRejection>,
       .next = T::MaxPinRetriesReached},
      {.flows = {F::Authentication},
       .response = rt::kFlowResult,
       .error = kNoError,
       .run = authenticated<afterRejection>},
      {.flows = {F::ImportFromMondrel}, .response = rt::kFlowResult, .to = importCardKeyPair},
      {.flows = {F::ChangeMondrelPin},
       .response = rt::kEnterNewPin,
       .error = rc::kChangingCredentials,
       .next = T::PinVerified},
      {.flows = {F::ChangeMondrelPuk},
       .response = rt::kEnterNewPuk,
       .error = rc::kChangingCredentials,
       .next = T::PinVerified},
      {.flows = {F::ChangePairingCode},
       .response = rt::kEnterNewPairing,
       .error = rc::kChangingCredentials,
       .next = T::PinVerified},
      {.flows = {F::CreateCopyOfAMondrel},
       .response = rt::kFlowResult,
       .when = [](const Event&, const State&,
                  C& controller) { return !flagSet(controller, Flag::CopySourceRead); },
       .run = keepCopySource,
       .next = T::PinVerified},
      {.flows = {F::FactoryReset, F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase,
                 F::SetupNewMondrelOldSeedPhrase, F::DisplayMondrelContent, F::RenameMondrel,
                 F::CreateCopyOfAMondrel},
       .response = rt::kFlowResult,
       .run = keepCardMetadata,
       .next = T::PinVerified},
  });
  if constexpr (afterRejection) {
    // Set again, so the step announces the new count.
    return join(blockedRows,
                std::to_array<CardRow>({{.flows = kPinFlows,
                                         .response = rt::kEnterPin,
                                         .error = rc::kPin,
                                         .run = keepPinAttemptsOf,
                                         .again = true}}),
                successRows);
  } else {
    // The keychain row must precede the plain refusal row, which has no guard and would send a
    // refused keychain PIN to WrongPin as well.
    return join(
        blockedRows,
        std::to_array<CardRow>({
            {.flows = kPinFlows,
             .response = rt::kEnterPin,
             .error = rc::kPin,
             .when = pinFromKeychain,
             .run = keepPinAttemptsOf,
             .next = T::WrongKeychainPin},
            {.flows = kPinFlows,
             .response = rt::kEnterPin,
             .error = rc::kPin,
             .run = keepPinAttemptsOf,
             .next = T::WrongPin},
            // A card asking again while attempts are left is a new
            // prompt, not a blocked card.
            {.flows = kPinFlows,
             .response = rt::kEnterPin,
             .error = kNoError,
             .when = [](const Event& event, const State&, C&) { return event.pinRetries == 0; },
             .run = flagBlocked<false>,
             .next = T::MaxPinRetriesReached},
        }),
        successRows);
  }
}

}  // namespace velkor::mondrel_popup::state_helpers
