#include "app/modules/startup/internal/card/mondrel_enter_puk_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEnterPukState::executePrimaryCommand(StartupController& controller) {
  submitPuk(*this, controller);
}

StatePtr MondrelEnterPukState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  if (responseType == rt::kEnterNewPin && event.error == err::kUnblocking) {
    return next(S::MondrelCreatePin, *this, getBackState());
  }
  if (responseType == rt::kEnterPuk && event.error == err::kPuk) {
    controller.setRemainingAttempts(event.pukRetries);
    return next(event.pukRetries > 0 ? S::MondrelWrongPuk : S::MondrelMaxPukRetriesReached, *this,
                getBackState());
  }
  if (responseType == rt::kFlowResult && event.error.empty()) {
    controller.setMondrelEvent(event);
    controller.setPukValid(true);
    if (flowType() == F::AppLogin) {
      controller.loginAccountMondrel(storeToKeychainValue(), false);
      return nullptr;
    }
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
