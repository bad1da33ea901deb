#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card did not take the new PIN. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPinFailureState final : public MondrelPopupState {
 public:
  ChangingMondrelPinFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newChangingMondrelPinFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
