#include "app/modules/shared_modules/mondrel_popup/internal/create_puk_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/credential_helpers.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)
using credential_helpers::completePuk;

CreatePukState::CreatePukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::CreatePuk, std::move(backState)) {}

MondrelPopupStatePtr newCreatePukState(MondrelPopupFlowType flowType,
                                       MondrelPopupStatePtr backState) {
  return std::make_shared<CreatePukState>(flowType, std::move(backState));
}

MondrelPopupStatePtr CreatePukState::getNextSecondaryState(MondrelPopupController& controller) {
  if (flowType() != F::ChangeMondrelPuk || !completePuk(controller.getPuk())) return nullptr;
  return make(T::RepeatPuk, flowType(), self());
}

void CreatePukState::executeCancelCommand(MondrelPopupController& controller) {
  if (flowType() == F::ChangeMondrelPuk) endFlow(controller, false);
}

}  // namespace velkor::mondrel_popup
