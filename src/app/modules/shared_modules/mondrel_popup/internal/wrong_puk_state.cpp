/*
 * Retries the PUK in the UnlockMondrel flow. The pre-primary action sends a complete PUK to the
 * card, and the card's answer leads on: another refusal, no attempts left, a request for the new
 * PIN, or a finished unlock that goes to UnlockingMondrel.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_puk_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongPukState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel, .flows = {F::UnlockMondrel}, .run = endCancelled},
       {.action = A::PrePrimary, .flows = {F::UnlockMondrel}, .run = [](State&, C& controller) {
          const std::string puk = controller.getPuk();
          // An incomplete PUK is dropped without a call to the card, so it costs no attempt.
          if (credential_helpers::completePuk(puk)) controller.enterMondrelPuk(puk);
        }}});
  return kRows;
}

MondrelPopupState::CardRows WrongPukState::cardRows() const {
  static constexpr auto kRows = join(kPresence, [] {
    constexpr Flows unlock{F::UnlockMondrel};
    // Shared by both refusal rows, so the attempt count and the validity mark are updated whether
    // or not attempts remain.
    constexpr auto refused = [](const Event& event, State& state, C& controller) {
      keepPukAttempts(event, state, controller);
      controller.setPukValid(false);
    };
    // The two refusal rows differ only in the attempts condition, so the narrower one must stand
    // first. With 2 attempts left the first row applies and, naming no next step, stays here; with
    // 0 the second leads to MaxPukRetriesReached.
    return std::to_array<CardRow>({
        {.flows = unlock,
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .when = pukAttemptsLeft,
         .run = refused},
        {.flows = unlock,
         .response = rt::kEnterPuk,
         .error = rc::kPuk,
         .run = refused,
         .next = T::MaxPukRetriesReached},
        {.flows = unlock,
         .response = rt::kSwapCard,
         .error = rc::kPukRetries,
         .next = T::MaxPukRetriesReached},
        // A card that checks the PUK before it takes the new PIN asks for that
        // PIN here, after a right PUK: without this the step would wait for ever.
        {.flows = unlock,
         .response = rt::kEnterNewPin,
         .error = rc::kUnblocking,
         .next = T::CreatePin,
         .back = behind},
        {.flows = unlock,
         .response = rt::kFlowResult,
         .error = kNoError,
         .run = [](const Event&, State&, C& controller) { controller.setPukValid(true); },
         .next = T::UnlockingMondrel},
    });
  }());
  return kRows;
}

}  // namespace velkor::mondrel_popup
