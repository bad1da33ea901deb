#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PUK is typed a second time.
class RepeatPukState final : public MondrelPopupState {
 public:
  RepeatPukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newRepeatPukState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
