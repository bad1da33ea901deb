#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The password was refused; it may be typed again.
class WrongPasswordState final : public MondrelPopupState {
 public:
  WrongPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newWrongPasswordState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
