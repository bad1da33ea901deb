#include "app/modules/shared_modules/mondrel_popup/internal/max_pairing_slots_reached_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

MaxPairingSlotsReachedState::MaxPairingSlotsReachedState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MaxPairingSlotsReached, std::move(backState)) {}

MondrelPopupStatePtr newMaxPairingSlotsReachedState(MondrelPopupFlowType flowType,
                                                    MondrelPopupStatePtr backState) {
  return std::make_shared<MaxPairingSlotsReachedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr MaxPairingSlotsReachedState::getNextPrimaryState(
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

void MaxPairingSlotsReachedState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
