#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CardAccountsFinalState::CardAccountsFinalState(MondrelPopupFlowType flowType,
                                               MondrelPopupStateType stateType,
                                               MondrelPopupStatePtr backState,
                                               MondrelPopupFlowType ownFlow)
    : MondrelPopupState(flowType, stateType, std::move(backState)), ownFlow_(ownFlow) {}

void CardAccountsFinalState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (inOwnFlow()) endFlow(controller, true);
}

void CardAccountsFinalState::executeCancelCommand(MondrelPopupController& controller) {
  if (inOwnFlow()) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
