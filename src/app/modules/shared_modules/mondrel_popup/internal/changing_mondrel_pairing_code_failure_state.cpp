#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_pairing_code_failure_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPairingCodeFailureState::ChangingMondrelPairingCodeFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPairingCodeFailure, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPairingCodeFailureState(MondrelPopupFlowType flowType,
                                                               MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPairingCodeFailureState>(flowType, std::move(backState));
}

void ChangingMondrelPairingCodeFailureState::executeCancelCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangePairingCode) endFlow(controller, true);
}

void ChangingMondrelPairingCodeFailureState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::ChangePairingCode) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
