#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_empty_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PopupMondrelEmptyState::PopupMondrelEmptyState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelEmpty, std::move(backState)) {}

MondrelPopupStatePtr newMondrelEmptyState(MondrelPopupFlowType flowType,
                                          MondrelPopupStatePtr backState) {
  return std::make_shared<PopupMondrelEmptyState>(flowType, std::move(backState));
}

void PopupMondrelEmptyState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(),
              {F::FactoryReset, F::ImportFromMondrel, F::Authentication, F::UnlockMondrel,
               F::DisplayMondrelContent, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
               F::ChangePairingCode, F::CreateCopyOfAMondrel}))
    endFlow(controller, false);
}

void PopupMondrelEmptyState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(),
              {F::FactoryReset, F::ImportFromMondrel, F::Authentication, F::UnlockMondrel,
               F::DisplayMondrelContent, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
               F::ChangePairingCode, F::CreateCopyOfAMondrel}))
    endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
