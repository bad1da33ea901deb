#include "app/modules/startup/internal/login/login_mondrel_empty_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelEmptyState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>({
               // A new profile on this empty card: the new-user screen, its card flow started.
               {.action = A::Secondary,
                .flows = {F::AppLogin},
                .run = call<&C::cancelCurrentFlow>,
                .to =
                    [](State& state, C& controller) {
                      auto welcome = createState(S::WelcomeNewVelkorUser, state.flowType(),
                                                 state.shared_from_this());
                      welcome->executeSecondaryCommand(controller);
                      return welcome;
                    }},
           }),
           kLoginChoices);
  return kRows;
}

StartupFlowState::CardRows LoginMondrelEmptyState::cardRows() const { return kLoginResolution; }

}  // namespace velkor::startup
