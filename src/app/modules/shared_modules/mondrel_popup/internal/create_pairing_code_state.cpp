#include "app/modules/shared_modules/mondrel_popup/internal/create_pairing_code_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CreatePairingCodeState::CreatePairingCodeState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CreatePairingCode, std::move(backState)) {}

MondrelPopupStatePtr newCreatePairingCodeState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState) {
  return std::make_shared<CreatePairingCodeState>(flowType, std::move(backState));
}

MondrelPopupStatePtr CreatePairingCodeState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow != F::ChangePairingCode) return nullptr;
  // An empty code never goes to the card.
  if (controller.getPairingCode().empty()) return make(T::ChangingMondrelPairingCodeFailure, flow);
  return make(T::ChangingMondrelPairingCode, flow);
}

void CreatePairingCodeState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangePairingCode) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
