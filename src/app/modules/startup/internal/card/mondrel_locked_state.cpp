/*
 * Offers a way out of a locked card, which depends on the flow.
 */
#include "app/modules/startup/internal/card/mondrel_locked_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelLockedState::actionRows() const {
  // The factory reset popup is tied to FirstRunNewUserNewMondrelKeys; in other flows the command
  // matches no row here and only the shared back rows remain.
  static constexpr auto kRows = join(
      kBackStopsReplacement, std::to_array<ActionRow>({{.action = A::PrimaryCommand,
                                                        .flows = {F::FirstRunNewUserNewMondrelKeys},
                                                        .run = call<&C::runFactoryResetPopup>}}));
  return kRows;
}

}  // namespace velkor::startup
