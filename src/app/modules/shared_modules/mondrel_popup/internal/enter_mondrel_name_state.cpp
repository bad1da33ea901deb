#include "app/modules/shared_modules/mondrel_popup/internal/enter_mondrel_name_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

EnterMondrelNameState::EnterMondrelNameState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterMondrelName, std::move(backState)) {}

MondrelPopupStatePtr newEnterMondrelNameState(MondrelPopupFlowType flowType,
                                              MondrelPopupStatePtr backState) {
  return std::make_shared<EnterMondrelNameState>(flowType, std::move(backState));
}

MondrelPopupStatePtr EnterMondrelNameState::getNextPrimaryState(
    MondrelPopupController& controller) {
  (void)controller;
  const F flow = flowType();
  if (flow == F::RenameMondrel) return make(T::RenamingMondrel, flow);
  if (flow == F::SetupNewMondrelNewSeedPhrase || flow == F::SetupNewMondrelOldSeedPhrase) {
    return make(T::ManageMondrelAccounts, flow, self());
  }
  return nullptr;
}

void EnterMondrelNameState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::RenameMondrel, F::SetupNewMondrelNewSeedPhrase,
                           F::SetupNewMondrelOldSeedPhrase})) {
    endFlow(controller, false);
  }
}

}  // namespace velkor::mondrel_popup
