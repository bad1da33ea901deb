/*
 * Supplies the tables for a login where the card holds another profile: three primary command
 * rows, from special case to fallback, then the shared kLoginChoices rows. Card events are left to
 * kLoginResolution.
 */
#include "app/modules/startup/internal/login/login_mondrel_wrong_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelWrongMondrelState::actionRows() const {
  // The order of the command rows carries the logic. The first has a condition but no effect, so
  // the command ends there when loginProfileOnCard is false. Next, a PIN of exactly kPinLength
  // characters is submitted; with another length, an empty PIN included, the last row restarts the
  // login.
  static constexpr auto kRows = join(
      std::to_array<ActionRow>({
          {.action = A::PrimaryCommand,
           .flows = {F::AppLogin},
           .when = [](const State& state,
                      C& controller) { return !loginProfileOnCard(state, controller); }},
          {.action = A::PrimaryCommand,
           .flows = {F::AppLogin},
           .when = [](const State&,
                      C& controller) { return controller.getPin().size() == kPinLength; },
           .run = [](State&, C& controller) { controller.enterMondrelPin(controller.getPin()); }},
          // Without a PIN the login flow starts again, for the card now inserted.
          {.action = A::PrimaryCommand,
           .flows = {F::AppLogin},
           .run =
               [](State&, C& controller) {
                 // Cancelling comes first; in the reverse order it would hit the login flow just
                 // started.
                 controller.cancelCurrentFlow();
                 controller.runLoginFlow();
               }},
      }),
      kLoginChoices);
  return kRows;
}

StartupFlowState::CardRows LoginMondrelWrongMondrelState::cardRows() const {
  return kLoginResolution;
}

}  // namespace velkor::startup
