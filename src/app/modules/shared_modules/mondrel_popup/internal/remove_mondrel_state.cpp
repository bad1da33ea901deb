/*
 * Handles the step between reading the source card and writing the copy, and acts on Cancel and
 * Primary only in the copy flow. The primary command starts a new load-account flow; the card's
 * answers then go through the shared presence check to find the next step.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/remove_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

RemoveMondrelState::RemoveMondrelState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::RemoveMondrel, std::move(backState)) {}

MondrelPopupStatePtr newRemoveMondrelState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  // The back state is moved on, so the new state takes over the caller's pointer.
  return std::make_shared<RemoveMondrelState>(flowType, std::move(backState));
}

void RemoveMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, false);
}

void RemoveMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) {
    // The PIN is the one kept for the copy, not the controller's current PIN.
    controller.runLoadAccountFlow(0, "", controller.getPinForMondrelCopy(), "", false);
  }
}

MondrelPopupStatePtr RemoveMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
