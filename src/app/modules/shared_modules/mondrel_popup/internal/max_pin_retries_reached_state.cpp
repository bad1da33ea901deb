#include "app/modules/shared_modules/mondrel_popup/internal/max_pin_retries_reached_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MaxPinRetriesReachedState::MaxPinRetriesReachedState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MaxPinRetriesReached, std::move(backState)) {}

MondrelPopupStatePtr newMaxPinRetriesReachedState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState) {
  return std::make_shared<MaxPinRetriesReachedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MaxPinRetriesReachedState::getNextPrimaryState(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (isOneOf(flow, {F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                     F::ChangePairingCode, F::CreateCopyOfAMondrel})) {
    controller.runSharedModuleFlow(F::UnlockMondrel, keyPairKeyUid(controller));
    return nullptr;
  }
  if (isOneOf(flow, {F::ImportFromMondrel, F::DisplayMondrelContent, F::Authentication})) {
    setFlag(controller, Flag::UnlockWithoutKeyPair);
    controller.runSharedModuleFlow(F::UnlockMondrel, "");
    return nullptr;
  }
  if (flow == F::FactoryReset || isSetupFlow(flow)) {
    const auto bits = extractPredefinedMondrelDataToNumber(controller.getMondrelData());
    if ((bits & static_cast<std::int64_t>(Flag::UnlockWithoutKeyPair)) == 0) {
      return make(T::FactoryResetConfirmation, flow, self());
    }
    controller.runSharedModuleFlow(F::UnlockMondrel, "");
  }
  return nullptr;
}

void MaxPinRetriesReachedState::executeCancelCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (isOneOf(flow, {F::Authentication, F::RenameMondrel, F::ChangeMondrelPin, F::ChangeMondrelPuk,
                     F::ChangePairingCode, F::CreateCopyOfAMondrel})) {
    endFlow(controller, false);
    return;
  }
  if (isOneOf(flow, {F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent}) ||
      isSetupFlow(flow)) {
    clearFlag(controller, Flag::UnlockWithoutKeyPair);
    endFlow(controller, false);
  }
}

}  // namespace velkor::mondrel_popup
