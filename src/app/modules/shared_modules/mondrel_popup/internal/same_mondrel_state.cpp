/*
 * Handles the source card turning up again during a copy, and acts on Cancel and Primary only in
 * that flow. The primary command starts the load-account flow afresh, and the card's next answer
 * goes through the shared presence check, which picks the following step.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/same_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

SameMondrelState::SameMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::SameMondrel, std::move(backState)) {}

MondrelPopupStatePtr newSameMondrelState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState) {
  // Ownership of the back state passes to the new state.
  return std::make_shared<SameMondrelState>(flowType, std::move(backState));
}

void SameMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, false);
}

void SameMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) {
    // This retry uses the controller's current PIN, whereas RemoveMondrelState passes the PIN kept
    // for the copy.
    controller.runLoadAccountFlow(0, "", controller.getPin(), "", false);
  }
}

MondrelPopupStatePtr SameMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                               const mondrel::MondrelEvent& event,
                                                               MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
