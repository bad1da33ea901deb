#include "app/modules/shared_modules/mondrel_popup/internal/copying_mondrel_success_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

CopyingMondrelSuccessState::CopyingMondrelSuccessState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CopyingMondrelSuccess, std::move(backState)) {}

MondrelPopupStatePtr newCopyingMondrelSuccessState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState) {
  return std::make_shared<CopyingMondrelSuccessState>(flowType, std::move(backState));
}

void CopyingMondrelSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, true);
}

void CopyingMondrelSuccessState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
