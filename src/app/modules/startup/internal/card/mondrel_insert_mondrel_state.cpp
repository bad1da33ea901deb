#include "app/modules/startup/internal/card/mondrel_insert_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelInsertMondrelState::executeBackCommand([[maybe_unused]] StartupController& c) {
  cancelFlowInCardFlows(*this, c);
}

StatePtr MondrelInsertMondrelState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  auto s = ensureReaderAndCardPresenceAndResolveNextOnboardingState(self(), t, e, c);
  if (!s && t == rt::kInsertCard && e.error == err::kConnectionError) {
    setMondrelDataFlag(c, mondrel_data_flag::kWronglyInsertedCard, true);
  }
  return s;
}

}  // namespace velkor::startup
