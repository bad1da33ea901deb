#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

#include <utility>

namespace velkor::mondrel_popup {

MondrelPopupState::MondrelPopupState(MondrelPopupFlowType flowType, MondrelPopupStateType stateType,
                                     MondrelPopupStatePtr backState)
    : flowType_(flowType), stateType_(stateType), backState_(std::move(backState)) {}

MondrelPopupStatePtr MondrelPopupState::getNextPrimaryState(MondrelPopupController& /*c*/) {
  return nullptr;
}
MondrelPopupStatePtr MondrelPopupState::getNextSecondaryState(MondrelPopupController& /*c*/) {
  return nullptr;
}
void MondrelPopupState::executeCancelCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePreBackStateCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePostBackStateCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePrePrimaryStateCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePostPrimaryStateCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePreSecondaryStateCommand(MondrelPopupController& /*c*/) {}
void MondrelPopupState::executePostSecondaryStateCommand(MondrelPopupController& /*c*/) {}
MondrelPopupStatePtr MondrelPopupState::resolveMondrelNextState(
    const std::string& /*responseType*/, const mondrel::MondrelEvent& /*event*/,
    MondrelPopupController& /*c*/) {
  return nullptr;
}

}  // namespace velkor::mondrel_popup
