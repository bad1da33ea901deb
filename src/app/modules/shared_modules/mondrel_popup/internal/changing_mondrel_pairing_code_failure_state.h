#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new pairing code is not on the card. Done and cancel both end the flow as
// completed: the flow has run its course either way.
class ChangingMondrelPairingCodeFailureState final : public MondrelPopupState {
 public:
  ChangingMondrelPairingCodeFailureState(MondrelPopupFlowType flowType,
                                         MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newChangingMondrelPairingCodeFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
