#include "app/modules/startup/internal/card/mondrel_wrong_puk_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelWrongPukState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  submitPuk(*this, c);
}

StatePtr MondrelWrongPukState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (!inFlow(*this, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return nullptr;
  const bool login = flowType() == F::AppLogin;
  const auto maxPuk = [&] {
    return login ? next(S::LoginMondrelMaxPukRetriesReached, *this, getBackState())
                 : next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  };
  if (t == rt::kEnterPuk && e.error == err::kPuk) {
    c.setRemainingAttempts(e.pukRetries);
    c.setPukValid(false);
    return e.pukRetries > 0 ? nullptr : maxPuk();
  }
  if (t == rt::kSwapCard && e.error == err::kPukRetries) {
    if (!login) setMondrelDataFlag(c, mondrel_data_flag::kMaxPukReached, true);
    return maxPuk();
  }
  if (t == rt::kFlowResult && e.error.empty()) {
    c.setMondrelEvent(e);
    c.setPukValid(true);
    if (login) {
      c.loginAccountMondrel(storeToKeychainValue(), false);
      return nullptr;
    }
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
