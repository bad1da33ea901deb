/*
 * Sends a typed PUK to the card in the UnlockMondrel flow and turns the card's answer into the
 * next state. PrePrimary submits the PUK without choosing a state; the rows in cardRows do that
 * once the card replies. An accepted PUK leads to CreatePin, a wrong one to WrongPuk or
 * MaxPukRetriesReached.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/enter_puk_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows EnterPukState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel, .flows = {F::UnlockMondrel}, .run = endCancelled},
       {.action = A::PrePrimary, .flows = {F::UnlockMondrel}, .run = [](State&, C& controller) {
          // The choice holds even for a PUK that is not sent yet.
          controller.setUnlockUsingSeedPhrase(false);
          const std::string puk = controller.getPuk();
          // An 11-character PUK stays here and no card command is issued; one of 12 characters is
          // sent.
          if (credential_helpers::completePuk(puk)) controller.enterMondrelPuk(puk);
        }}});
  return kRows;
}

MondrelPopupState::CardRows EnterPukState::cardRows() const {
  // Two rows match the same kEnterPuk answer with the kPuk error. The one guarded by
  // pukAttemptsLeft stands first and leads to WrongPuk; the unguarded one after it covers the case
  // with no attempts left, so their order matters. Both run keepPukAttempts, but the last gives no
  // back state.
  static constexpr auto kRows = join(kPresence, std::to_array<CardRow>({
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kEnterNewPin,
                                                     .error = rc::kUnblocking,
                                                     .next = T::CreatePin,
                                                     .back = behind},
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kEnterPuk,
                                                     .error = rc::kPuk,
                                                     .when = pukAttemptsLeft,
                                                     .run = keepPukAttempts,
                                                     .next = T::WrongPuk,
                                                     .back = behind},
                                                    {.flows = {F::UnlockMondrel},
                                                     .response = rt::kEnterPuk,
                                                     .error = rc::kPuk,
                                                     .run = keepPukAttempts,
                                                     .next = T::MaxPukRetriesReached},
                                                }));
  return kRows;
}

}  // namespace velkor::mondrel_popup
