#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card could not be unlocked. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class UnlockMondrelFailureState final : public MondrelPopupState {
 public:
  UnlockMondrelFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newUnlockMondrelFailureState(MondrelPopupFlowType flowType,
                                                                MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
