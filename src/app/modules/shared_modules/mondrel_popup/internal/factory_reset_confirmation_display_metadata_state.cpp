#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_confirmation_display_metadata_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

FactoryResetConfirmationDisplayMetadataState::FactoryResetConfirmationDisplayMetadataState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::FactoryResetConfirmationDisplayMetadata,
                        std::move(backState)) {}

MondrelPopupStatePtr newFactoryResetConfirmationDisplayMetadataState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState) {
  return std::make_shared<FactoryResetConfirmationDisplayMetadataState>(flowType,
                                                                        std::move(backState));
}

void FactoryResetConfirmationDisplayMetadataState::executeCancelCommand(
    MondrelPopupController& controller) {
  if (flowType() == F::FactoryReset || isSetupFlow(flowType()) ||
      flowType() == F::CreateCopyOfAMondrel) {
    endFlow(controller, false);
  }
}

void FactoryResetConfirmationDisplayMetadataState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  const F flow = flowType();
  if (flow == F::FactoryReset) {
    controller.runGetAppInfoFlow(true);
  } else if (isSetupFlow(flow) || flow == F::CreateCopyOfAMondrel) {
    setFlag(controller, Flag::KeyPairUnavailable);
    controller.runGetAppInfoFlow(true);
  }
}

MondrelPopupStatePtr FactoryResetConfirmationDisplayMetadataState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
