/*
 * Handles a refused password in the Authentication flow. The pre-primary action verifies the typed
 * text and either ends the flow as completed or raises the rejection flag; the primary action then
 * returns to this same step for another try. The pre-secondary action asks the keychain instead.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_password_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongPasswordState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {// Asks again, the rejection shown.
       {.action = A::Primary,
        .flows = {F::Authentication},
        .when = [](const State& state,
                   C&) { return !static_cast<const WrongPasswordState&>(state).success; },
        .to = [](State& state, C&) { return state.shared_from_this(); }},
       {.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::Authentication},
        .run =
            [](State& state, C& controller) {
              auto& self = static_cast<WrongPasswordState&>(state);
              // Clears the last refusal first; only the failing path below raises it again.
              clearFlag(controller, Flag::PasswordRejected);
              self.success = controller.verifyPassword(controller.getPassword());
              // The result is also kept in the step, because the primary row reads it: after a
              // success that row no longer leads back here.
              if (self.success) {
                endFlow(controller, true);
                return;
              }
              setFlag(controller, Flag::PasswordRejected);
            }},
       {.action = A::PreSecondary,
        .flows = {F::Authentication},
        .run = call<&C::tryToObtainDataFromKeychain>}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
