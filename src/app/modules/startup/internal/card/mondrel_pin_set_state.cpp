#include "app/modules/startup/internal/card/mondrel_pin_set_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr MondrelPinSetState::getNextPrimaryState([[maybe_unused]] StartupController& c) {
  switch (flowType()) {
    case F::FirstRunNewUserNewMondrelKeys:
      return next(S::MondrelDisplaySeedPhrase, *this, getBackState());
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      return next(S::UserProfileCreate, *this, getBackState());
    case F::FirstRunOldUserMondrelImport:
      return next(c.getValidPuk() ? S::Biometrics : S::MondrelWrongPuk, *this, getBackState());
    case F::AppLogin:
      if (c.getRecoverUsingSeedPhraseWhileLogin() || c.getValidPuk()) return nullptr;
      return next(S::MondrelWrongPuk, *this, getBackState());
    case F::LostMondrelReplacement:
      return next(S::Biometrics, *this, getBackState());
    default:
      return nullptr;
  }
}

void MondrelPinSetState::executeBackCommand([[maybe_unused]] StartupController& c) {
  c.setPin({});
  c.setPinMatch(false);
}

void MondrelPinSetState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  if (flowType() != F::AppLogin) return;
  if (c.getRecoverUsingSeedPhraseWhileLogin()) {
    c.startLoginFlowAutomatically(c.getPin());
  } else if (c.getValidPuk()) {
    c.loginAccountMondrel(storeToKeychainValue(), false);
  }
}

StatePtr MondrelPinSetState::resolveMondrelNextState(
    [[maybe_unused]] const std::string& t, [[maybe_unused]] const mondrel::MondrelEvent& e,
    [[maybe_unused]] StartupController& c) {
  if (t != rt::kFlowResult || !e.error.empty()) return nullptr;
  if (flowType() == F::LostMondrelReplacement) {
    c.setMondrelEvent(e);
    c.loginAccountMondrel("notNow", true);
  } else if (flowType() == F::AppLogin) {
    c.setMondrelEvent(e);
    c.loginAccountMondrel("never", false);
  }
  return nullptr;
}

}  // namespace velkor::startup
