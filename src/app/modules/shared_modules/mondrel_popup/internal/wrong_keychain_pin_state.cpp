#include "app/modules/shared_modules/mondrel_popup/internal/wrong_keychain_pin_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/presence_resolution.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongKeychainPinState::WrongKeychainPinState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongKeychainPin, std::move(backState)) {}

MondrelPopupStatePtr newWrongKeychainPinState(MondrelPopupFlowType flowType,
                                              MondrelPopupStatePtr backState) {
  return std::make_shared<WrongKeychainPinState>(flowType, std::move(backState));
}

MondrelPopupStatePtr WrongKeychainPinState::getNextPrimaryState(
    MondrelPopupController& controller) {
  if (flowType() == F::Authentication && completePin(controller.getPin())) {
    controller.enterMondrelPin(controller.getPin());
  }
  return nullptr;
}

void WrongKeychainPinState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::Authentication) return;
  endFlow(controller, false);
}

MondrelPopupStatePtr WrongKeychainPinState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::Authentication) return nullptr;
  if (is(responseType, rt::kEnterPin) && event.error == rc::kPin) {
    controller.setRemainingAttempts(event.pinRetries);
    if (event.pinRetries <= 0) return make(T::MaxPinRetriesReached, flow);
    return self();
  }
  if (is(responseType, rt::kEnterPuk) && event.error.empty() && event.pinRetries == 0 &&
      event.pukRetries > 0) {
    return make(T::MaxPinRetriesReached, flow);
  }
  if (is(responseType, rt::kFlowResult) && event.error.empty()) {
    // The PIN the card just took replaces the wrong one in the keychain.
    controller.tryToStoreDataToKeychain(controller.getPin());
    endFlow(controller, true);
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
