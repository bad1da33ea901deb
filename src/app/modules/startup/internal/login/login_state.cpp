/*
 * Supplies the login screen's tables: the secondary action opens the PIN or the password screen,
 * and the primary command submits one or the other, both chosen by loginProfileOnCard. The shared
 * kLoginChoices rows follow, and card events use kLoginResolution.
 */
#include "app/modules/startup/internal/login/login_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginState::actionRows() const {
  // Each narrower row stands before its fallback. For a profile not on a card and without a
  // keychain error, the primary command passes over two rows and calls login.
  static constexpr auto kRows = join(
      std::to_array<ActionRow>({
          {.action = A::Secondary,
           .flows = {F::AppLogin},
           .when = loginProfileOnCard,
           .next = S::LoginMondrelEnterPin},
          {.action = A::Secondary, .flows = {F::AppLogin}, .next = S::LoginMondrelEnterPassword},
          // A keychain failure is shown; the login waits.
          {.action = A::PrimaryCommand,
           .flows = {F::AppLogin},
           .when = [](const State&, C& controller) { return controller.keychainErrorOccurred(); }},
          {.action = A::PrimaryCommand,
           .flows = {F::AppLogin},
           .when = loginProfileOnCard,
           .run = submitLoginPin},
          {.action = A::PrimaryCommand, .flows = {F::AppLogin}, .run = call<&C::login>},
      }),
      kLoginChoices);
  return kRows;
}

StartupFlowState::CardRows LoginState::cardRows() const { return kLoginResolution; }

}  // namespace velkor::startup
