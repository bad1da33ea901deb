#include "app/modules/shared_modules/mondrel_popup/internal/repeat_puk_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

RepeatPukState::RepeatPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::RepeatPuk, std::move(backState)) {}

MondrelPopupStatePtr newRepeatPukState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState) {
  return std::make_shared<RepeatPukState>(flowType, std::move(backState));
}

MondrelPopupStatePtr RepeatPukState::getNextSecondaryState(MondrelPopupController& controller) {
  if (flowType() != F::ChangeMondrelPuk || !controller.getPukMatch()) return nullptr;
  return make(T::ChangingMondrelPuk, flowType());
}

void RepeatPukState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, false);
}

void RepeatPukState::executePreBackStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::ChangeMondrelPuk) return;
  controller.setPuk("");
  controller.setPukMatch(false);
}

}  // namespace velkor::mondrel_popup
