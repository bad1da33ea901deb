#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A new PIN has been written to the card.
class PinSetState final : public MondrelPopupState {
 public:
  PinSetState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newPinSetState(MondrelPopupFlowType flowType,
                                                  MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
