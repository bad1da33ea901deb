#include "app/modules/startup/internal/card/mondrel_wrong_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelWrongPinState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
}

void MondrelWrongPinState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  pinValid_ = c.getPin().size() == kPinLength;
  if (pinValid_) c.enterMondrelPin(c.getPin());
}

StatePtr MondrelWrongPinState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (flowType() != F::FirstRunOldUserMondrelImport) return nullptr;
  if (t == rt::kEnterPin && e.error == err::kPin) {
    c.setRemainingAttempts(e.pinRetries);
    if (e.pinRetries > 0) return self();  // set again, so the view announces the new count
    return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
  }
  if (t == rt::kEnterPuk && e.error.empty()) {
    if (pinBlocked(e)) return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
    return nullptr;
  }
  if (t == rt::kSwapCard && e.error == err::kPukRetries) {
    setMondrelDataFlag(c, mondrel_data_flag::kMaxPukReached, true);
    return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  }
  if (t == rt::kSwapCard && e.error == err::kFreePairingSlots) {
    return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
  }
  if (t == rt::kFlowResult && e.error.empty()) {
    c.setMondrelEvent(e);
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
