#include "app/modules/startup/internal/onboarding/biometrics_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

void BiometricsState::executePrimaryCommand(StartupController& controller) {
  finish(controller, true);
}

void BiometricsState::executeSecondaryCommand(StartupController& controller) {
  finish(controller, false);
}

StatePtr BiometricsState::resolveMondrelNextState(const std::string& responseType,
                                                  const mondrel::MondrelEvent& event,
                                                  StartupController& controller) {
  // Only the replacement card's login result is awaited here, and only a
  // result without error logs in.
  if (flowType() != F::LostMondrelReplacement || responseType != rt::kFlowResult ||
      !event.error.empty()) {
    return nullptr;
  }
  controller.setMondrelEvent(event);
  controller.loginAccountMondrel(storeToKeychain_ ? "notNow" : "never", true);
  return nullptr;
}

void BiometricsState::finish(StartupController& controller, bool storeToKeychain) {
  switch (flowType()) {
    case F::FirstRunNewUserNewKeys:
      controller.storeGeneratedAccountAndLogin(storeToKeychain);
      break;
    case F::FirstRunNewUserImportSeedPhrase:
    case F::FirstRunOldUserImportSeedPhrase:
      controller.storeImportedAccountAndLogin(storeToKeychain);
      break;
    case F::FirstRunNewUserNewMondrelKeys:
    case F::FirstRunNewUserImportSeedPhraseIntoMondrel:
      controller.storeMondrelAccountAndLogin(storeToKeychain, true);
      break;
    case F::FirstRunOldUserMondrelImport:
      controller.setupMondrelAccount(storeToKeychain, false);
      break;
    case F::LostMondrelReplacement:
      // The answer waits for the card's login result (see the resolve).
      storeToKeychain_ = storeToKeychain;
      controller.startLoginFlowAutomatically(controller.getPin());
      break;
    case F::LostMondrelConvertToRegularAccount:
      controller.loginAccountMondrelUsingSeedPhrase(storeToKeychain);
      break;
    default:
      break;
  }
}

}  // namespace velkor::startup
