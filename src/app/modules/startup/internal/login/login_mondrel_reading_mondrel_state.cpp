/*
 * Answers the primary action from the last card response, and card events from the shared
 * kLoginResolution table.
 */
#include "app/modules/startup/internal/login/login_mondrel_reading_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelReadingMondrelState::actionRows() const {
  // The target is computed by a function given as `to`, not named as a fixed `next`, because it
  // depends on what the card answered.
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Primary, .to = answerLastCardResponse}});
  return kRows;
}

StartupFlowState::CardRows LoginMondrelReadingMondrelState::cardRows() const {
  return kLoginResolution;
}

}  // namespace velkor::startup
