#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_not_empty_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

PopupMondrelNotEmptyState::PopupMondrelNotEmptyState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::MondrelNotEmpty, std::move(backState)) {}

MondrelPopupStatePtr newMondrelNotEmptyState(MondrelPopupFlowType flowType,
                                             MondrelPopupStatePtr backState) {
  return std::make_shared<PopupMondrelNotEmptyState>(flowType, std::move(backState));
}

void PopupMondrelNotEmptyState::executeCancelCommand(MondrelPopupController& controller) {
  if (isSetupFlow(flowType()) || flowType() == F::CreateCopyOfAMondrel) endFlow(controller, false);
}

void PopupMondrelNotEmptyState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  const F flow = flowType();
  if (isSetupFlow(flow)) {
    setFlag(controller, Flag::KeyPairUnavailable);
  } else if (flow == F::CreateCopyOfAMondrel) {
    if (flagSet(controller, Flag::CopySourceRead)) {
      clearFlag(controller, Flag::KeyPairUnavailable);
    } else {
      setFlag(controller, Flag::KeyPairUnavailable);
    }
  } else {
    return;
  }
  controller.runGetMetadataFlow(true, false, "");
}

MondrelPopupStatePtr PopupMondrelNotEmptyState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
