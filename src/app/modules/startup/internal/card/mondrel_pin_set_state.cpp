#include "app/modules/startup/internal/card/mondrel_pin_set_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelPinSetState::getNextPrimaryState(StartupController& controller) {
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      return next(S::MondrelDisplaySeedPhrase, *this, getBackState());
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      return next(S::UserProfileCreate, *this, getBackState());
    case F::FirstRunOldUserMondrelImport:
      return next(controller.getValidPuk() ? S::Biometrics : S::MondrelWrongPuk, *this,
                  getBackState());
    case F::AppLogin:
      if (controller.getRecoverUsingSeedPhraseWhileLogin() || controller.getValidPuk())
        return nullptr;
      return next(S::MondrelWrongPuk, *this, getBackState());
    case F::LostMondrelReplacement:
      return next(S::Biometrics, *this, getBackState());
    default:
      return nullptr;
  }
}

void MondrelPinSetState::executeBackCommand(StartupController& controller) {
  controller.setPin({});
  controller.setPinMatch(false);
}

void MondrelPinSetState::executePrimaryCommand(StartupController& controller) {
  if (flowType() != F::AppLogin) return;
  if (controller.getRecoverUsingSeedPhraseWhileLogin()) {
    controller.startLoginFlowAutomatically(controller.getPin());
  } else if (controller.getValidPuk()) {
    controller.loginAccountMondrel(storeToKeychainValue(), false);
  }
}

StatePtr MondrelPinSetState::resolveMondrelNextState(const std::string& responseType,
                                                     const mondrel::MondrelEvent& event,
                                                     StartupController& controller) {
  if (responseType != rt::kFlowResult || !event.error.empty()) return nullptr;
  if (flowType() == F::LostMondrelReplacement) {
    controller.setMondrelEvent(event);
    controller.loginAccountMondrel("notNow", true);
  } else if (flowType() == F::AppLogin) {
    controller.setMondrelEvent(event);
    controller.loginAccountMondrel("never", false);
  }
  return nullptr;
}

}  // namespace velkor::startup
