#include "app/modules/startup/internal/card/mondrel_reading_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelReadingMondrelState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  const auto [type, event] = c.getLastReceivedMondrelData();
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), type, event, c);
}

void MondrelReadingMondrelState::executeBackCommand([[maybe_unused]] StartupController& c) {
  cancelFlowInCardFlows(*this, c);
}

StatePtr MondrelReadingMondrelState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
