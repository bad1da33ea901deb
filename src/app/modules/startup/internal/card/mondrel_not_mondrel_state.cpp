#include "app/modules/startup/internal/card/mondrel_not_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelNotMondrelState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>({{.action = A::Back,
                                                           .flows = {F::LostMondrelReplacement},
                                                           .run = call<&C::cancelCurrentFlow>}});
  return kRows;
}

}  // namespace velkor::startup
