#include "app/modules/startup/internal/card/mondrel_enter_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelEnterPinState::getNextPrimaryState(StartupController&) {
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      return next(S::MondrelDisplaySeedPhrase, *this, getBackState());
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      return next(S::UserProfileCreate, *this, getBackState());
    default:
      return nullptr;
  }
}

void MondrelEnterPinState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
}

void MondrelEnterPinState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::FirstRunOldUserMondrelImport) return;
  pinValid_ = controller.getPin().size() == kPinLength;
  if (pinValid_) controller.enterMondrelPin(controller.getPin());
}

StatePtr MondrelEnterPinState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (flowType() != F::FirstRunOldUserMondrelImport) return nullptr;
  if (responseType == rt::kEnterPin && event.error == err::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    return next(event.pinRetries > 0 ? S::MondrelWrongPin : S::MondrelMaxPinRetriesReached, *this,
                getBackState());
  }
  if (responseType == rt::kEnterPuk && pinBlocked(event)) {
    return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
  }
  if (responseType == rt::kSwapCard && event.error == err::kPukRetries) {
    setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
    return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  }
  if (responseType == rt::kSwapCard && event.error == err::kFreePairingSlots) {
    return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
  }
  // Only a result without error carries the card's keys.
  if (responseType == rt::kFlowResult && event.error.empty()) {
    controller.setMondrelEvent(event);
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
