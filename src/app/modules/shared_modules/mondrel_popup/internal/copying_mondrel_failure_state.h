#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The copy could not be finished. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class CopyingMondrelFailureState final : public MondrelPopupState {
 public:
  CopyingMondrelFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCopyingMondrelFailureState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
