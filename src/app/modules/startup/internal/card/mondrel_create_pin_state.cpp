#include "app/modules/startup/internal/card/mondrel_create_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelCreatePinState::actionRows() const {
  static constexpr auto kRows = join(
      kBackClearsNewPin,
      std::to_array<ActionRow>({
          {.action = A::Primary,
           .when = [](const State& state,
                      C&) { return static_cast<const MondrelCreatePinState&>(state).pinValid_; },
           .next = S::MondrelRepeatPin,
           .back = here},
          {.action = A::PrimaryCommand,
           .run =
               [](State& state, C& controller) {
                 static_cast<MondrelCreatePinState&>(state).pinValid_ =
                     controller.getPin().size() == kPinLength;
               }},
      }));
  return kRows;
}

}  // namespace velkor::startup
