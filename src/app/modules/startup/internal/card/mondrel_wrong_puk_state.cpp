#include "app/modules/startup/internal/card/mondrel_wrong_puk_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelWrongPukState::executePrimaryCommand(StartupController& controller) {
  submitPuk(*this, controller);
}

StatePtr MondrelWrongPukState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  const bool login = flowType() == F::AppLogin;
  const auto maxPuk = [&] {
    return login ? next(S::LoginMondrelMaxPukRetriesReached, *this, getBackState())
                 : next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  };
  if (responseType == rt::kEnterPuk && event.error == err::kPuk) {
    controller.setRemainingAttempts(event.pukRetries);
    controller.setPukValid(false);
    return event.pukRetries > 0 ? nullptr : maxPuk();
  }
  if (responseType == rt::kSwapCard && event.error == err::kPukRetries) {
    if (!login) setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
    return maxPuk();
  }
  if (responseType == rt::kFlowResult && event.error.empty()) {
    controller.setMondrelEvent(event);
    controller.setPukValid(true);
    if (login) {
      controller.loginAccountMondrel(storeToKeychainValue(), false);
      return nullptr;
    }
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
