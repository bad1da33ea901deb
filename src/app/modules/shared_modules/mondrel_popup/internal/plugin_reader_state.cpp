#include "app/modules/shared_modules/mondrel_popup/internal/plugin_reader_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PluginReaderState::PluginReaderState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::PluginReader, std::move(backState)) {}

MondrelPopupStatePtr newPluginReaderState(MondrelPopupFlowType flowType,
                                          MondrelPopupStatePtr backState) {
  return std::make_shared<PluginReaderState>(flowType, std::move(backState));
}

void PluginReaderState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

void PluginReaderState::executePreBackStateCommand(MondrelPopupController& controller) {
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

MondrelPopupStatePtr PluginReaderState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
