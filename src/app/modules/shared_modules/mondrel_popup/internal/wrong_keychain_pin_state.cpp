/*
 * Takes a typed PIN in the Authentication flow after the keychain's one failed. The primary action
 * submits it once it is complete, and the card's answer decides the rest: a refusal updates the
 * attempts left, while acceptance saves the PIN and ends the flow. Rows for card presence and for
 * used-up attempts are joined in front.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_keychain_pin_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongKeychainPinState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .flows = {F::Authentication}, .when = pinComplete, .run = submitPin},
       {.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled}});
  return kRows;
}

MondrelPopupState::CardRows WrongKeychainPinState::cardRows() const {
  // The table is built inside a lambda so that its rows can share one constant for the flow.
  static constexpr auto kRows = join(kPresence, kAuthenticationPinUsedUp, [] {
    constexpr Flows auth{F::Authentication};
    return std::to_array<CardRow>({
        {.flows = auth,
         .response = rt::kEnterPin,
         .error = rc::kPin,
         .run = keepPinAttempts,
         .again = true},
        // The PIN the card just took replaces the wrong one in the keychain.
        {.flows = auth,
         .response = rt::kFlowResult,
         .error = kNoError,
         .run =
             [](const Event&, State&, C& controller) {
               // Stored only once the card has answered without an error, and before the flow
               // ends.
               controller.tryToStoreDataToKeychain(controller.getPin());
               endFlow(controller, true);
             }},
    });
  }());
  return kRows;
}

}  // namespace velkor::mondrel_popup
