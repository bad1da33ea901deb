#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card has no PIN attempt left.
class MaxPinRetriesReachedState final : public MondrelPopupState {
 public:
  MaxPinRetriesReachedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMaxPinRetriesReachedState(MondrelPopupFlowType flowType,
                                                                MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
