/*
 * Supplies one command row: in AppLogin the primary command logs in through the controller with
 * the value of storeToKeychainValue().
 */
#include "app/modules/startup/internal/login/login_mondrel_pin_verified_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelPinVerifiedState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::PrimaryCommand, .flows = {F::AppLogin}, .run = [](State&, C& controller) {
          // The keychain value is read when the command runs, not when the constexpr table is
          // built.
          controller.loginAccountMondrel(storeToKeychainValue(), false);
        }}});
  return kRows;
}

}  // namespace velkor::startup
