#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_failure_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

ImportingFromMondrelFailureState::ImportingFromMondrelFailureState(MondrelPopupFlowType flowType,
                                                                   MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, MondrelPopupStateType::ImportingFromMondrelFailure,
                             std::move(backState), MondrelPopupFlowType::ImportFromMondrel) {}

MondrelPopupStatePtr newImportingFromMondrelFailureState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState) {
  return std::make_shared<ImportingFromMondrelFailureState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
