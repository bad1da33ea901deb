#include "app/modules/shared_modules/mondrel_popup/internal/wrong_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

WrongMondrelState::WrongMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongMondrel, std::move(backState)) {}

MondrelPopupStatePtr newWrongMondrelState(MondrelPopupFlowType flowType,
                                          MondrelPopupStatePtr backState) {
  return std::make_shared<WrongMondrelState>(flowType, std::move(backState));
}

void WrongMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(),
              {F::Authentication, F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin,
               F::ChangeMondrelPuk, F::ChangePairingCode, F::CreateCopyOfAMondrel}))
    endFlow(controller, false);
}

void WrongMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::UnlockMondrel, F::RenameMondrel, F::ChangeMondrelPin,
                           F::ChangeMondrelPuk, F::ChangePairingCode, F::CreateCopyOfAMondrel})) {
    endFlow(controller, true);
  }
}

}  // namespace velkor::mondrel_popup
