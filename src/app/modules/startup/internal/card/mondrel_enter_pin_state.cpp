#include "app/modules/startup/internal/card/mondrel_enter_pin_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelEnterPinState::actionRows() const {
  static constexpr auto kRows =
      join(kNewCardPinSet, std::to_array<ActionRow>({
                               {.action = A::Back, .run = clearPin},
                               {.action = A::PrimaryCommand,
                                .flows = {F::FirstRunOldUserMondrelImport},
                                .run =
                                    [](State& state, C& controller) {
                                      auto& self = static_cast<MondrelEnterPinState&>(state);
                                      self.pinValid_ = controller.getPin().size() == kPinLength;
                                      if (self.pinValid_)
                                        controller.enterMondrelPin(controller.getPin());
                                    }},
                           }));
  return kRows;
}

StartupFlowState::CardRows MondrelEnterPinState::cardRows() const {
  static constexpr auto kRows = join(kOnboardingPresence,
                                     std::to_array<CardRow>({
                                         {.flows = {F::FirstRunOldUserMondrelImport},
                                          .response = rt::kEnterPin,
                                          .error = rc::kPin,
                                          .when = pinAttemptsLeft,
                                          .run = keepPinAttempts,
                                          .next = S::MondrelWrongPin,
                                          .back = behind},
                                     }),
                                     kCardImportPinOutcome);
  return kRows;
}

}  // namespace velkor::startup
