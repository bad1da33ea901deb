#include "app/modules/startup/internal/state_helpers.h"

#include "app/global/global_singleton.h"
#include "app/global/local_account_settings.h"
#include "app/modules/startup/controller.h"

namespace velkor::startup::states {

using F = StartupFlowType;

std::string storeToKeychainValue() {
  return global::GlobalSingleton::localAccountSettings().getStoreToKeychainValue();
}

void cancelFlowAndResumeLogin(StartupController& controller) {
  controller.cancelCurrentFlow();
  if (controller.isSelectedAccountAMondrelAccount()) controller.runLoginFlow();
}

void cancelFlowInCardFlows(const StartupFlowState& state, StartupController& controller) {
  if (inFlow(state,
             {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel,
              F::FirstRunOldUserMondrelImport, F::LostMondrelReplacement})) {
    controller.cancelCurrentFlow();
  }
}

void submitPuk(const StartupFlowState& state, StartupController& controller) {
  if (!inFlow(state, {F::FirstRunOldUserMondrelImport, F::AppLogin})) return;
  const auto puk = controller.getPuk();
  if (puk.size() == kPukLength) controller.enterMondrelPuk(puk);
}

void submitLoginPin(StartupController& controller) {
  if (!controller.isSelectedLoginAccountMondrelAccount()) return;
  const auto pin = controller.getPin();
  if (pin.size() == kPinLength) controller.enterMondrelPin(pin);
}

StatePtr loginChoice(StartupFlowState& state, StartupController& controller,
                     StartupStateType target) {
  if (state.flowType() != F::AppLogin) return nullptr;
  controller.cancelCurrentFlow();
  return next(target, state, state.shared_from_this());
}

StatePtr acceptLoginResult(const StartupFlowState& state, const mondrel::MondrelEvent& event,
                           StartupController& controller) {
  if (!controller.keyUidMatchSelectedLoginAccount(event.keyUid)) {
    controller.setPin({});
    return next(StartupStateType::LoginMondrelWrongMondrel, state, nullptr);
  }
  controller.setMondrelEvent(event);
  return next(StartupStateType::LoginMondrelPinVerified, state, nullptr);
}

}  // namespace velkor::startup::states
