#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPairingCodeState::ChangingMondrelPairingCodeState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPairingCode, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPairingCodeState(MondrelPopupFlowType flowType,
                                                        MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPairingCodeState>(flowType, std::move(backState));
}

void ChangingMondrelPairingCodeState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() != F::ChangePairingCode || written_) return;
  written_ = true;
  controller.storePairingCodeToMondrel(controller.getPairingCode());
}

MondrelPopupStatePtr ChangingMondrelPairingCodeState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
