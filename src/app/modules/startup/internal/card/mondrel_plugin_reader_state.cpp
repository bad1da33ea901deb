#include "app/modules/startup/internal/card/mondrel_plugin_reader_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelPluginReaderState::executeBackCommand(StartupController& controller) {
  cancelFlowInCardFlows(*this, controller);
}

StatePtr MondrelPluginReaderState::resolveMondrelNextState(const std::string& responseType,
                                                           const mondrel::MondrelEvent& event,
                                                           StartupController& controller) {
  controller.setMondrelData({});
  return ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                  controller);
}

}  // namespace velkor::startup
