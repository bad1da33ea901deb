/*
 * Checks the retyped password in the Authentication flow on the pre-primary action. An accepted
 * password is stored in the keychain and the flow ends as completed; a refused one raises the
 * rejection flag and the step stays.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_biometrics_password_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongBiometricsPasswordState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Cancel, .flows = {F::Authentication}, .run = endCancelled},
       {.action = A::PrePrimary,
        .flows = {F::Authentication},
        .run = [](State& state, C& controller) {
          auto& self = static_cast<WrongBiometricsPasswordState&>(state);
          // Lowered before the check, so an earlier refusal does not linger once a password is
          // accepted.
          clearFlag(controller, Flag::PasswordRejected);
          self.success = controller.verifyPassword(controller.getPassword());
          if (self.success) {
            // Reached only after verification, so a refused password never replaces what the
            // keychain holds.
            controller.tryToStoreDataToKeychain(controller.getPassword());
            endFlow(controller, true);
            return;
          }
          setFlag(controller, Flag::PasswordRejected);
        }}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
