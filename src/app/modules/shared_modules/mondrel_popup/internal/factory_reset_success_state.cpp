#include "app/modules/shared_modules/mondrel_popup/internal/factory_reset_success_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

FactoryResetSuccessState::FactoryResetSuccessState(MondrelPopupFlowType flowType,
                                                   MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::FactoryResetSuccess, std::move(backState)) {}

MondrelPopupStatePtr newFactoryResetSuccessState(MondrelPopupFlowType flowType,
                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<FactoryResetSuccessState>(flowType, std::move(backState));
}

void FactoryResetSuccessState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::FactoryReset || isSetupFlow(flowType()) ||
      flowType() == F::CreateCopyOfAMondrel) {
    endFlow(controller, true);
  }
}

void FactoryResetSuccessState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  switch (flowType()) {
    case F::FactoryReset:
      endFlow(controller, true);
      return;
    case F::SetupNewMondrel:
      controller.setSelectedKeypairAsKeyPairForProcessing();
      controller.runLoadAccountFlow(0, "", "", "", false);
      return;
    case F::SetupNewMondrelNewSeedPhrase:
    case F::SetupNewMondrelOldSeedPhrase:
      controller.runLoadAccountFlow(0, "", "", "", false);
      return;
    case F::CreateCopyOfAMondrel:
      controller.setMetadataFromMondrel(controller.getMetadataForMondrelCopy());
      controller.runLoadAccountFlow(0, "", controller.getPinForMondrelCopy(), "", false);
      return;
    default:
      return;
  }
}

MondrelPopupStatePtr FactoryResetSuccessState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
