#include "app/modules/startup/internal/login/login_mondrel_wrong_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelWrongMondrelState::getNextTertiaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeNewVelkorUser);
}

StatePtr LoginMondrelWrongMondrelState::getNextQuaternaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::WelcomeOldVelkorUser);
}

StatePtr LoginMondrelWrongMondrelState::getNextQuinaryState(StartupController& controller) {
  return loginChoice(*this, controller, S::LostMondrelOptions);
}

void LoginMondrelWrongMondrelState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  if (!controller.isSelectedLoginAccountMondrelAccount()) return;
  if (controller.getPin().size() == kPinLength) {
    controller.enterMondrelPin(controller.getPin());
  } else {
    controller.cancelCurrentFlow();
    controller.runLoginFlow();
  }
}

StatePtr LoginMondrelWrongMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                                const mondrel::MondrelEvent& event,
                                                                StartupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextLoginState(self(), responseType, event,
                                                             controller);
}

}  // namespace velkor::startup
