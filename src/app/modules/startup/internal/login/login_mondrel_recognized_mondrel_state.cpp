/*
 * Chooses how a login with a recognized card goes on: by the keychain or by entering the PIN.
 */
#include "app/modules/startup/internal/login/login_mondrel_recognized_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelRecognizedMondrelState::actionRows() const {
  // The row with the condition must stay first. With "store" the keychain is asked and Login
  // follows; with another value the second row leads to the PIN screen.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::AppLogin},
        .when = [](const State&, C&) { return storeToKeychainValue() == "store"; },
        .run = call<&C::tryToObtainDataFromKeychain>,
        .next = S::Login},
       {.action = A::Primary, .flows = {F::AppLogin}, .next = S::LoginMondrelEnterPin}});
  return kRows;
}

}  // namespace velkor::startup
