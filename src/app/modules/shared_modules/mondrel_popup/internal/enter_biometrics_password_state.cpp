/*
 * Checks a typed password during Authentication and stores it in the keychain if it is right.
 * PrePrimary does the check and leaves the result in success, which the Primary row then reads to
 * choose whether to show WrongBiometricsPassword.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/enter_biometrics_password_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows EnterBiometricsPasswordState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::Authentication},
        .when = [](const State& state,
                   C&) { return !static_cast<const EnterBiometricsPasswordState&>(state).success; },
        .next = T::WrongBiometricsPassword},
       {.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::Authentication},
        .run = [](State& state, C& controller) {
          auto& self = static_cast<EnterBiometricsPasswordState&>(state);
          // success starts false, so Primary leads to the wrong-password state unless this check
          // has passed.
          self.success = controller.verifyPassword(controller.getPassword());
          if (self.success) {
            // Reached after verification, so a refused password does not replace what the keychain
            // holds.
            controller.tryToStoreDataToKeychain(controller.getPassword());
            endFlow(controller, true);
            return;
          }
          setFlag(controller, Flag::PasswordRejected);
        }}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
