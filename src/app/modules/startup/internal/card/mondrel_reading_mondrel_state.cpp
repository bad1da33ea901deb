/*
 * Resolves card events through the shared onboarding rows while the card is read.
 */
#include "app/modules/startup/internal/card/mondrel_reading_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelReadingMondrelState::actionRows() const {
  // The shown-answer rows stand ahead of the cancel rows, so they get the first chance at an
  // action both might match.
  static constexpr auto kRows = join(kAnswerWhenShown, kCancelCardFlow);
  return kRows;
}

StartupFlowState::CardRows MondrelReadingMondrelState::cardRows() const {
  return kOnboardingResolution;
}

}  // namespace velkor::startup
