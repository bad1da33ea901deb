/*
 * Takes another attempt after a wrong PIN: the command checks the length and submits the PIN, and
 * card events then report the outcome.
 */
#include "app/modules/startup/internal/card/mondrel_wrong_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelWrongPinState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>({
      {.action = A::Back, .run = clearPin},
      {.action = A::PrimaryCommand,
       .run =
           [](State& state, C& controller) {
             auto& self = static_cast<MondrelWrongPinState&>(state);
             // Updated on every attempt, so a PIN of the right length clears an earlier failure.
             // One character too few or too many leaves it false and nothing is sent to the card.
             self.pinValid_ = controller.getPin().size() == kPinLength;
             if (self.pinValid_) controller.enterMondrelPin(controller.getPin());
           }},
  });
  return kRows;
}

StartupFlowState::CardRows MondrelWrongPinState::cardRows() const {
  // The import row covers only a wrong PIN with attempts left. It stands before the shared outcome
  // rows so that it is tried first; when no attempts remain, its guard fails and the event goes on
  // to them.
  static constexpr auto kRows = join(kOnboardingPresence,
                                     std::to_array<CardRow>({
                                         // Set again, so the view announces the new count.
                                         {.flows = {F::FirstRunOldUserMondrelImport},
                                          .response = rt::kEnterPin,
                                          .error = rc::kPin,
                                          .when = pinAttemptsLeft,
                                          .run = keepPinAttempts,
                                          .again = true},
                                     }),
                                     kCardImportPinOutcome);
  return kRows;
}

}  // namespace velkor::startup
