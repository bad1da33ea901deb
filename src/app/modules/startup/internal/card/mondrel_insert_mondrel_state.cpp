#include "app/modules/startup/internal/card/mondrel_insert_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelInsertMondrelState::executeBackCommand(StartupController& controller) {
  cancelFlowInCardFlows(*this, controller);
}

StatePtr MondrelInsertMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            StartupController& controller) {
  auto s = ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), responseType, event,
                                                                    controller);
  if (!s && responseType == rt::kInsertCard && event.error == err::kConnectionError) {
    setMondrelDataFlag(controller, mondrel_data_flag::kWronglyInsertedCard, true);
  }
  return s;
}

}  // namespace velkor::startup
