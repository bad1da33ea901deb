#include "app/modules/startup/internal/card/mondrel_enter_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelEnterPinState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      return next(S::MondrelDisplaySeedPhrase, *this, getBackState());
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      return next(S::UserProfileCreate, *this, getBackState());
    default:
      return nullptr;
  }
}

void MondrelEnterPinState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
}

void MondrelEnterPinState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::FirstRunOldUserMondrelImport) return;
  pinValid_ = c.getPin().size() == kPinLength;
  if (pinValid_) c.enterMondrelPin(c.getPin());
}

StatePtr MondrelEnterPinState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), t, e, c)) return s;
  if (flowType() != F::FirstRunOldUserMondrelImport) return nullptr;
  if (t == rt::kEnterPin && e.error == err::kPin) {
    c.setRemainingAttempts(e.pinRetries);
    return next(e.pinRetries > 0 ? S::MondrelWrongPin : S::MondrelMaxPinRetriesReached, *this,
                getBackState());
  }
  if (t == rt::kEnterPuk && pinBlocked(e)) {
    return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
  }
  if (t == rt::kSwapCard && e.error == err::kPukRetries) {
    setMondrelDataFlag(c, mondrel_data_flag::kMaxPukReached, true);
    return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  }
  if (t == rt::kSwapCard && e.error == err::kFreePairingSlots) {
    return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
  }
  // Only a result without error carries the card's keys.
  if (t == rt::kFlowResult && e.error.empty()) {
    c.setMondrelEvent(e);
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
