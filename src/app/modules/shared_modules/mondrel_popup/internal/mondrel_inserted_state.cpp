#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_inserted_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MondrelInsertedState::MondrelInsertedState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelInserted, std::move(backState)) {}

MondrelPopupStatePtr newMondrelInsertedState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return std::make_shared<MondrelInsertedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MondrelInsertedState::getNextSecondaryState(
    MondrelPopupController& controller) {
  (void)controller;
  if (flowType() == F::SetupNewMondrel) return make(T::ReadingMondrel, flowType(), getBackState());
  return make(T::ReadingMondrel, flowType());
}

void MondrelInsertedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

void MondrelInsertedState::executePreBackStateCommand(MondrelPopupController& controller) {
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

}  // namespace velkor::mondrel_popup
