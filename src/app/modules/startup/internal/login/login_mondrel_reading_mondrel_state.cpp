#include "app/modules/startup/internal/login/login_mondrel_reading_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelReadingMondrelState::getNextPrimaryState(StartupController& controller) {
  const auto [type, event] = controller.getLastReceivedMondrelData();
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), type, event, controller);
}

StatePtr LoginMondrelReadingMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
