#include "app/modules/shared_modules/mondrel_popup/internal/enter_puk_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)
using credential_helpers::completePuk;
using credential_helpers::kUnblocking;

EnterPukState::EnterPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::EnterPuk, std::move(backState)) {}

MondrelPopupStatePtr newEnterPukState(MondrelPopupFlowType flowType,
                                      MondrelPopupStatePtr backState) {
  return std::make_shared<EnterPukState>(flowType, std::move(backState));
}

void EnterPukState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::UnlockMondrel) endFlow(controller, false);
}

void EnterPukState::executePrePrimaryStateCommand(MondrelPopupController& controller) {
  if (flowType() != F::UnlockMondrel) return;
  // The choice holds even for a PUK that is not sent yet.
  controller.setUnlockUsingSeedPhrase(false);
  const std::string puk = controller.getPuk();
  if (completePuk(puk)) controller.enterMondrelPuk(puk);
}

MondrelPopupStatePtr EnterPukState::resolveMondrelNextState(const std::string& responseType,
                                                            const mondrel::MondrelEvent& event,
                                                            MondrelPopupController& controller) {
  if (auto next = ensureReaderAndCardPresence(*this, responseType, event, controller)) {
    return next;
  }
  const F flow = flowType();
  if (flow != F::UnlockMondrel) return nullptr;
  if (is(responseType, rt::kEnterNewPin) && event.error == kUnblocking) {
    return make(T::CreatePin, flow, getBackState());
  }
  if (is(responseType, rt::kEnterPuk) && event.error == rc::kPuk) {
    controller.setRemainingAttempts(event.pukRetries);
    if (event.pukRetries > 0) return make(T::WrongPuk, flow, getBackState());
    return make(T::MaxPukRetriesReached, flow);
  }
  return nullptr;
}

}  // namespace velkor::mondrel_popup
