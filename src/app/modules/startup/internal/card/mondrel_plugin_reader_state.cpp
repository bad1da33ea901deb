#include "app/modules/startup/internal/card/mondrel_plugin_reader_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelPluginReaderState::executeBackCommand([[maybe_unused]] StartupController& c) {
  cancelFlowInCardFlows(*this, c);
}

StatePtr MondrelPluginReaderState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  c.setMondrelData({});
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
}

}  // namespace velkor::startup
