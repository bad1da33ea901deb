#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPairingCodeSuccessState::ChangingMondrelPairingCodeSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPairingCodeSuccess, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPairingCodeSuccessState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPairingCodeSuccessState>(flowType, std::move(backState));
}

void ChangingMondrelPairingCodeSuccessState::executeCancelCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangePairingCode) endFlow(controller, true);
}

void ChangingMondrelPairingCodeSuccessState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangePairingCode) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
