#include "app/modules/shared_modules/mondrel_popup/internal/wrong_puk_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)
using credential_helpers::completePuk;
using credential_helpers::kUnblocking;

WrongPukState::WrongPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::WrongPuk, std::move(backState)) {}

MondrelPopupStatePtr newWrongPukState(MondrelPopupFlowType flowType,
                                      MondrelPopupStatePtr backState) {
  return std::make_shared<WrongPukState>(flowType, std::move(backState));
}

void WrongPukState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, false);
}

void WrongPukState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::UnlockMondrel) return;
  const std::string puk = controller.getPuk();
  if (completePuk(puk)) controller.enterMondrelPuk(puk);
}

MondrelPopupStatePtr WrongPukState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::UnlockMondrel) return nullptr;
  if (is(responseType, rt::kEnterPuk) && event.error == rc::kPuk) {
    controller.setRemainingAttempts(event.pukRetries);
    controller.setPukValid(false);
    if (event.pukRetries > 0) return nullptr;
    return make(T::MaxPukRetriesReached, flow);
  }
  if (is(responseType, rt::kSwapCard) && event.error == rc::kPukRetries) {
    return make(T::MaxPukRetriesReached, flow);
  }
  // A card that checks the PUK before it takes the new PIN asks for that PIN
  // here, after a right PUK: without this the step would wait for ever.
  if (is(responseType, rt::kEnterNewPin) && event.error == kUnblocking) {
    return make(T::CreatePin, flow, getBackState());
  }
  if (is(responseType, rt::kFlowResult) && event.error.empty()) {
    controller.setPukValid(true);
    return make(T::UnlockingMondrel, flow);
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
