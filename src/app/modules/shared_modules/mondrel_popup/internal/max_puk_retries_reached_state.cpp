#include "app/modules/shared_modules/mondrel_popup/internal/max_puk_retries_reached_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MaxPukRetriesReachedState::MaxPukRetriesReachedState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MaxPukRetriesReached, std::move(backState)) {}

MondrelPopupStatePtr newMaxPukRetriesReachedState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<MaxPukRetriesReachedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MaxPukRetriesReachedState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset || isSetupFlow(flow)) {
    return make(T::FactoryResetConfirmation, flow, self());
  }
  if (isOneOf(flow, {F::ImportFromMondrel, F::Authentication, F::DisplayMondrelContent,
                     F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                     F::ChangePairingCode, F::CreateCopyOfAMondrel})) {
    controller.runSharedModuleFlow(F::UnlockMondrel, keyPairKeyUid(controller));
    return nullptr;
  }
  if (flow == F::UnlockMondrel) return make(T::EnterSeedPhrase, flow, self());
  return nullptr;
}

void MaxPukRetriesReachedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
