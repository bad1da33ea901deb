/*
 * Gives the user no action beyond the shared back rows, so a way forward has to come from
 * elsewhere than this table.
 */
#include "app/modules/startup/internal/card/mondrel_not_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelNotMondrelState::actionRows() const {
  return kBackStopsReplacement;
}

}  // namespace velkor::startup
