#include "app/modules/shared_modules/mondrel_popup/internal/select_existing_key_pair_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

SelectExistingKeyPairState::SelectExistingKeyPairState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::SelectExistingKeyPair, std::move(backState)) {}

MondrelPopupStatePtr newSelectExistingKeyPairState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<SelectExistingKeyPairState>(flowType, std::move(backState));
}

void SelectExistingKeyPairState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::SetupNewMondrel) return;
  // The card library asks for the card, the PIN and the phrase in turn.
  controller.runLoadAccountFlow(0, "", "", "", false);
}

void SelectExistingKeyPairState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::SetupNewMondrel) endFlow(controller, false);
}

MondrelPopupStatePtr SelectExistingKeyPairState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (flowType() != F::SetupNewMondrel) return nullptr;
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
