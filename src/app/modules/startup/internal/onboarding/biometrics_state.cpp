#include "app/modules/startup/internal/onboarding/biometrics_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void BiometricsState::executePrimaryCommand([[maybe_unused]] StartupController& c) {
  finish(c, true);
}

void BiometricsState::executeSecondaryCommand([[maybe_unused]] StartupController& c) {
  finish(c, false);
}

StatePtr BiometricsState::resolveMondrelNextState([[maybe_unused]] const std::string& t,
                                                  [[maybe_unused]] const mondrel::MondrelEvent& e,
                                                  [[maybe_unused]] StartupController& c) {
  // Only the replacement card's login result is awaited here, and only a
  // result without error logs in.
  if (flowType() != F::LostMondrelReplacement || t != rt::kFlowResult || !e.error.empty()) {
    return nullptr;
  }
  c.setMondrelEvent(e);
  c.loginAccountMondrel(storeToKeychain_ ? "notNow" : "never", true);
  return nullptr;
}

void BiometricsState::finish(StartupController& c, bool storeToKeychain) {
  switch (flowType()) {
    case F::FirstRunNewUserNewKeys:
      c.storeGeneratedAccountAndLogin(storeToKeychain);
      break;
    case F::FirstRunNewUserImportSeedPhrase:
    case F::FirstRunOldUserImportSeedPhrase:
      c.storeImportedAccountAndLogin(storeToKeychain);
      break;
    case F::FirstRunNewUserNewMondrelKeys:
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      c.storeMondrelAccountAndLogin(storeToKeychain, true);
      break;
    case F::FirstRunOldUserMondrelImport:
      c.setupMondrelAccount(storeToKeychain, false);
      break;
    case F::LostMondrelReplacement:
      // The answer waits for the card's login result (see the resolve).
      storeToKeychain_ = storeToKeychain;
      c.startLoginFlowAutomatically(c.getPin());
      break;
    case F::LostMondrelConvertToRegularAccount:
      c.loginAccountMondrelUsingSeedPhrase(storeToKeychain);
      break;
    default:
      break;
  }
}

}  // namespace velkor::startup
