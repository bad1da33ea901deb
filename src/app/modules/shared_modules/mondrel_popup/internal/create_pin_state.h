#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PIN is typed once.
class CreatePinState final : public MondrelPopupState {
 public:
  CreatePinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCreatePinState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
