#include "app/modules/startup/internal/card/mondrel_enter_puk_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelEnterPukState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  submitPuk(*this, c);
}

StatePtr MondrelEnterPukState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  if (t == rt::kEnterNewPin && e.error == err::kUnblocking) {
    return next(S::MondrelCreatePin, *this, getBackState());
  }
  if (t == rt::kEnterPuk && e.error == err::kPuk) {
    c.setRemainingAttempts(e.pukRetries);
    return next(e.pukRetries > 0 ? S::MondrelWrongPuk : S::MondrelMaxPukRetriesReached, *this,
                getBackState());
  }
  if (t == rt::kFlowResult && e.error.empty()) {
    c.setMondrelEvent(e);
    c.setPukValid(true);
    if (flowType() == F::AppLogin) {
      c.loginAccountMondrel(storeToKeychainValue(), false);
      return nullptr;
    }
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
