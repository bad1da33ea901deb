#include "app/modules/startup/internal/card/mondrel_empty_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEmptyState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::FirstRunOldUserMondrelImport) return;
  setFlowType(F::FirstRunNewUserNewMondrelKeys);
  controller.runLoadAccountFlow();
}

StatePtr MondrelEmptyState::resolveMondrelNextState(const std::string& responseType,
                                                    const mondrel::MondrelEvent& event,
                                                    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
