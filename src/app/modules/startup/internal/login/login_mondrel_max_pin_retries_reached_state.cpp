/*
 * Supplies the tables for a login with no PIN attempts left: the primary action leads to
 * MondrelRecover, the shared kLoginLockedCard rows follow, and card events use kLoginResolution.
 */
#include "app/modules/startup/internal/login/login_mondrel_max_pin_retries_reached_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelMaxPinRetriesReachedState::actionRows() const {
  // The primary row has no run step: moving to the recovery state, with here as its back, is all
  // it does.
  static constexpr auto kRows = join(
      std::to_array<ActionRow>({
          {.action = A::Primary, .flows = {F::AppLogin}, .next = S::MondrelRecover, .back = here},
      }),
      kLoginLockedCard);
  return kRows;
}

StartupFlowState::CardRows LoginMondrelMaxPinRetriesReachedState::cardRows() const {
  return kLoginResolution;
}

}  // namespace velkor::startup
