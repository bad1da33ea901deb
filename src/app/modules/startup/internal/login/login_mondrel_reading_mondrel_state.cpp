#include "app/modules/startup/internal/login/login_mondrel_reading_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelReadingMondrelState::getNextPrimaryState(
    [[maybe_unused]] StartupController& c) {
  const auto [type, event] = c.getLastReceivedMondrelData();
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), type, event, c);
}

StatePtr LoginMondrelReadingMondrelState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), t, e, c);
}

}  // namespace velkor::startup
