#include "app/modules/startup/internal/card/mondrel_reading_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelReadingMondrelState::getNextPrimaryState(StartupController& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), type, event, controller);
}

void MondrelReadingMondrelState::executeBackCommand(StartupController& controller) {
  cancelFlowInCardFlows(*this, controller);
}

StatePtr MondrelReadingMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                             const mondrel::MondrelEvent& event,
                                                             StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
