/*
 * Lets the user leave, cancel or retry when the card service is missing, with the same rows in
 * every flow.
 */
#include "app/modules/startup/internal/card/mondrel_no_pcsc_service_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelNoPCSCServiceState::actionRows() const {
  // Primary computes its target when triggered, because the state to return to is known only to
  // the instance.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary, .to = [](State& state, C&) { return state.getBackState(); }},
       {.action = A::Back, .run = call<&C::cancelCurrentFlow>},
       {.action = A::PrimaryCommand, .run = call<&C::reRunCurrentFlow>}});
  return kRows;
}

}  // namespace velkor::startup
