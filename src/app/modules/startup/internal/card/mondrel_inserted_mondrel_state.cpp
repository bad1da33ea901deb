/*
 * Moves on from an inserted card to reading it on the primary action, in whatever flow is active,
 * and adds the shared rows for cancelling the card flow.
 */
#include "app/modules/startup/internal/card/mondrel_inserted_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelInsertedMondrelState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>(
               {{.action = A::Primary, .next = S::MondrelReadingMondrel, .back = behind}}),
           kCancelCardFlow);
  return kRows;
}

}  // namespace velkor::startup
