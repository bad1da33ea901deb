#include "app/modules/startup/internal/card/mondrel_wrong_pin_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/predefined_mondrel_data.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void MondrelWrongPinState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
}

void MondrelWrongPinState::executePrimaryCommand(StartupController& controller) {
  pinValid_ = controller.getPin().size() == kPinLength;
  if (pinValid_) controller.enterMondrelPin(controller.getPin());
}

StatePtr MondrelWrongPinState::resolveMondrelNextState(const std::string& responseType,
                                                       const mondrel::MondrelEvent& event,
                                                       StartupController& controller) {
  if (auto s = ensureReaderAndCardPresenceOnboarding(self(), responseType, event, controller))
    return s;
  if (flowType() != F::FirstRunOldUserMondrelImport) return nullptr;
  if (responseType == rt::kEnterPin && event.error == err::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    if (event.pinRetries > 0) return self();  // set again, so the view announces the new count
    return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
  }
  if (responseType == rt::kEnterPuk && event.error.empty()) {
    if (pinBlocked(event)) return next(S::MondrelMaxPinRetriesReached, *this, getBackState());
    return nullptr;
  }
  if (responseType == rt::kSwapCard && event.error == err::kPukRetries) {
    setMondrelDataFlag(controller, mondrel_data_flag::kMaxPukReached, true);
    return next(S::MondrelMaxPukRetriesReached, *this, getBackState());
  }
  if (responseType == rt::kSwapCard && event.error == err::kFreePairingSlots) {
    return next(S::MondrelMaxPairingSlotsReached, *this, getBackState());
  }
  if (responseType == rt::kFlowResult && event.error.empty()) {
    controller.setMondrelEvent(event);
    return next(S::Biometrics, *this,
                findBackStateWithTargetedStateType(self(), S::RecoverOldUser));
  }
  return nullptr;
}

}  // namespace velkor::startup
