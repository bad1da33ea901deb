#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PUK is typed once.
class CreatePukState final : public MondrelPopupState {
 public:
  CreatePukState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCreatePukState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
