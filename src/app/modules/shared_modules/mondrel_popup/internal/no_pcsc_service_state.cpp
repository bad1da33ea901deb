#include "app/modules/shared_modules/mondrel_popup/internal/no_pcsc_service_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

NoPCSCServiceState::NoPCSCServiceState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::NoPCSCService, std::move(backState)) {}

MondrelPopupStatePtr newNoPCSCServiceState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  return std::make_shared<NoPCSCServiceState>(flowType, std::move(backState));
}

void NoPCSCServiceState::executeCancelCommand(MondrelPopupController& controller) {
  endFlow(controller, false);
}

void NoPCSCServiceState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  controller.reRunCurrentFlow();
}

MondrelPopupStatePtr NoPCSCServiceState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
