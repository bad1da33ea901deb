#include "app/modules/startup/internal/card/mondrel_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEmptyState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::FirstRunOldUserMondrelImport) return;
  setFlowType(F::FirstRunNewUserNewMondrelKeys);
  c.runLoadAccountFlow();
}

StatePtr MondrelEmptyState::resolveMondrelNextState([[maybe_unused]] const std::string& t,
                                                    [[maybe_unused]] const mondrel::MondrelEvent& e,
                                                    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
