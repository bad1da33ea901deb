#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has no free pairing slot.
class MaxPairingSlotsReachedState final : public MondrelPopupState {
 public:
  MaxPairingSlotsReachedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMaxPairingSlotsReachedState(MondrelPopupFlowType flowType,
                                                                  MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
