#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card accepted the PIN.
class PinVerifiedState final : public MondrelPopupState {
 public:
  PinVerifiedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newPinVerifiedState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
