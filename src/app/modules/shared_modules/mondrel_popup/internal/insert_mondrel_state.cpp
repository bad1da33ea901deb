#include "app/modules/shared_modules/mondrel_popup/internal/insert_mondrel_state.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

InsertMondrelState::InsertMondrelState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::InsertMondrel, std::move(backState)) {}

MondrelPopupStatePtr newInsertMondrelState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState) {
  return std::make_shared<InsertMondrelState>(flowType, std::move(backState));
}

void InsertMondrelState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() != F::General) endFlow(controller, false);
}

void InsertMondrelState::executePreBackStateCommand(MondrelPopupController& controller) {
  const auto back = getBackState();
  if (flowType() == F::SetupNewMondrel && back != nullptr &&
      back->stateType() == T::SelectExistingKeyPair) {
    controller.cancelCurrentFlow();
  }
}

MondrelPopupStatePtr InsertMondrelState::resolveMondrelNextState(
    const std::string& responseType, const mondrel::MondrelEvent& event,
    MondrelPopupController& controller) {
  if (auto next =
          ensureReaderAndCardPresenceAndResolveNextState(*this, responseType, event, controller)) {
    return next;
  }
  if (is(responseType, rt::kInsertCard) && event.error == "connection-error") {
    setFlag(controller, Flag::CardConnectionError);
    return nullptr;
  }
  if (is(responseType, rt::kCardInserted)) {
    clearFlag(controller, Flag::CardConnectionError);
    return make(T::MondrelInserted, flowType());
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
