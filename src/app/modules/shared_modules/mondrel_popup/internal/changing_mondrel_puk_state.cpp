#include "app/modules/shared_modules/mondrel_popup/internal/changing_mondrel_puk_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

ChangingMondrelPukState::ChangingMondrelPukState(MondrelPopupFlowType flowType,
                                                 MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::ChangingMondrelPuk, std::move(backState)) {}

MondrelPopupStatePtr newChangingMondrelPukState(MondrelPopupFlowType flowType,
                                                MondrelPopupStatePtr backState) {
  return std::make_shared<ChangingMondrelPukState>(flowType, std::move(backState));
}

void ChangingMondrelPukState::executePreSecondaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::ChangeMondrelPuk || written_) return;
  written_ = true;
  controller.storePukToMondrel(controller.getPuk());
}

MondrelPopupStatePtr ChangingMondrelPukState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
