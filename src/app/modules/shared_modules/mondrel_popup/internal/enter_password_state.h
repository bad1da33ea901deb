#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The profile password is asked for.
class EnterPasswordState final : public MondrelPopupState {
 public:
  EnterPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newEnterPasswordState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
