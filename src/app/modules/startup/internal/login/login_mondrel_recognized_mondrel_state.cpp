#include "app/modules/startup/internal/login/login_mondrel_recognized_mondrel_state.h"

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;
using F = StartupFlowType;
using S = StartupStateType;

StatePtr LoginMondrelRecognizedMondrelState::getNextPrimaryState(StartupController& controller) {
  if (flowType() != F::AppLogin) return nullptr;
  if (storeToKeychainValue() == "store") {
    controller.tryToObtainDataFromKeychain();
    return next(S::Login, *this, nullptr);
  }
  return next(S::LoginMondrelEnterPin, *this, nullptr);
}

}  // namespace velkor::startup
