#include "app/modules/startup/internal/card/mondrel_empty_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelEmptyState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::PrimaryCommand,
                                 .flows = {F::FirstRunOldUserMondrelImport},
                                 .run = [](State& state, C& controller) {
                                   state.setFlowType(F::FirstRunNewUserNewMondrelKeys);
                                   controller.runLoadAccountFlow();
                                 }}});
  return kRows;
}

StartupFlowState::CardRows MondrelEmptyState::cardRows() const { return kOnboardingResolution; }

}  // namespace velkor::startup
