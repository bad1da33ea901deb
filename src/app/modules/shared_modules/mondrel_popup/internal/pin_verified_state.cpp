#include "app/modules/shared_modules/mondrel_popup/internal/pin_verified_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PinVerifiedState::PinVerifiedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::PinVerified, std::move(backState)) {}

MondrelPopupStatePtr newPinVerifiedState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState) {
  return std::make_shared<PinVerifiedState>(flowType, std::move(backState));
}

MondrelPopupStatePtr PinVerifiedState::getNextPrimaryState(MondrelPopupController& controller) {
  (void)controller;
  const F flow = flowType();
  if (isOneOf(flow, {F::FactoryReset, F::ImportFromMondrel, F::DisplayMondrelContent,
                     F::RenameMondrel, F::CreateCopyOfAMondrel}) ||
      isSetupFlow(flow)) {
    return make(T::MondrelMetadataDisplay, flow);
  }
  if (flow == F::ChangeMondrelPin) return make(T::CreatePin, flow);
  if (flow == F::ChangeMondrelPuk) return make(T::CreatePuk, flow);
  if (flow == F::ChangePairingCode) return make(T::CreatePairingCode, flow);
  return nullptr;
}

void PinVerifiedState::executeCancelCommand(MondrelPopupController& controller) {
  if (!isOneOf(flowType(), {F::General, F::Authentication, F::UnlockMondrel}))
    endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
