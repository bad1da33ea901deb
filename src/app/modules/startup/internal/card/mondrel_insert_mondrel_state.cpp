/*
 * Handles the wait for a card: the user can only cancel the card flow, while card events go
 * through the shared onboarding rows first and then a row for connection errors.
 */
#include "app/modules/startup/internal/card/mondrel_insert_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelInsertMondrelState::actionRows() const {
  return kCancelCardFlow;
}

StartupFlowState::CardRows MondrelInsertMondrelState::cardRows() const {
  // The extra row names no next state, so a connection error only sets the flag and the user can
  // reinsert the card.
  static constexpr auto kRows =
      join(kOnboardingResolution,
           std::to_array<CardRow>({
               // The card cannot be reached though it was asked for: badly inserted.
               {.response = rt::kInsertCard,
                .error = rc::kConnectionError,
                .run = setWronglyInsertedFlag},
           }));
  return kRows;
}

}  // namespace velkor::startup
