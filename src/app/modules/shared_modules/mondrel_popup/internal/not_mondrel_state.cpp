#include "app/modules/shared_modules/mondrel_popup/internal/not_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

NotMondrelState::NotMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::NotMondrel, std::move(backState)) {}

MondrelPopupStatePtr newNotMondrelState(MondrelPopupFlowType flowType,
                                        MondrelPopupStatePtr backState) {
  return std::make_shared<NotMondrelState>(flowType, std::move(backState));
}

void NotMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

void NotMondrelState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() == F::CreateCopyOfAMondrel && flagSet(controller, Flag::CopySourceRead)) {
    controller.runLoadAccountFlow(0, "", controller.getPin(), "", false);
  }
}

MondrelPopupStatePtr NotMondrelState::resolveMondrelNextState(const std::string& responseType,
                                                              const mondrel::MondrelEvent& event,
                                                              MondrelPopupController& controller) {
  return ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller);
}

}  // namespace velkor::mondrel_popup
