/*
 * Sends the new PIN to the card once, on the pre-secondary action of the ChangeMondrelPin flow,
 * and lets card events choose the state that follows. The PIN is read from the controller at that
 * moment, so an earlier step has to have left it there.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pin_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPinState::ChangingMondrelPinState(MondrelPopupFlowType flowType,
                                                 MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPin, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPinState(MondrelPopupFlowType flowType,
                                                MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPinState>(flowType, std::move(backState));
}

void ChangingMondrelPinState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  // The flag belongs to this state object: a repeated action does nothing here, while a newly
  // built state starts with a write of its own.
  if (flowType() != F::ChangeMondrelPin || written_) return;
  // Raised ahead of the call, so an action that comes back in while the PIN is being stored finds
  // the step already taken.
  written_ = true;
  controller.storePinToMondrel(controller.getPin(), "");
}

MondrelPopupStatePtr ChangingMondrelPinState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  // Passes this state along with the event, and whatever state the shared helper returns is the
  // answer.
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
