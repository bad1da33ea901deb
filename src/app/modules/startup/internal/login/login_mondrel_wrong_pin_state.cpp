/*
 * Takes a new PIN after a wrong one: actions come from the shared kLoginPinEntry table, and the
 * card rows sort the answer to the next attempt.
 */
#include "app/modules/startup/internal/login/login_mondrel_wrong_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelWrongPinState::actionRows() const {
  return kLoginPinEntry;
}

StartupFlowState::CardRows LoginMondrelWrongPinState::cardRows() const {
  // The wrong PIN row applies only while pinAttemptsLeft holds, and it names no next state. It
  // stands before kLoginPinUsedUp, whose rows are left to deal with a card that has no attempts
  // left.
  static constexpr auto kRows = join(kLoginPresence,
                                     std::to_array<CardRow>({
                                         {.flows = {F::AppLogin},
                                          .response = rt::kEnterPin,
                                          .error = rc::kPin,
                                          .when = pinAttemptsLeft,
                                          .run = keepPinAttempts},
                                     }),
                                     kLoginPinUsedUp, kLoginResult);
  return kRows;
}

}  // namespace velkor::startup
