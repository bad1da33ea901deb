#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card took the new PIN. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPinSuccessState final : public MondrelPopupState {
 public:
  ChangingMondrelPinSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newChangingMondrelPinSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
