/*
 * Clears the seed phrase mismatch flag when the user goes back.
 */
#include "app/modules/startup/internal/card/mondrel_wrong_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelWrongMondrelState::executeBackCommand(StartupController& controller) {
  // Only these two flows reset the flag; in any other, going back leaves the controller's card
  // data untouched.
  if (inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) {
    setMondrelDataFlag(controller, mondrel_data_flag::kSeedPhraseMismatch, false);
  }
}

}  // namespace velkor::startup
