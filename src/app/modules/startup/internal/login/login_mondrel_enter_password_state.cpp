#include "app/modules/startup/internal/login/login_mondrel_enter_password_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelEnterPasswordState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>({
               {.action = A::PrimaryCommand,
                .flows = {F::AppLogin},
                .when = [](const State& state,
                           C& controller) { return !loginProfileOnCard(state, controller); },
                .run = call<&C::login>},
           }),
           kLoginChoices);
  return kRows;
}

}  // namespace velkor::startup
