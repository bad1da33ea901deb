#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The typed password was refused again.
class WrongBiometricsPasswordState final : public MondrelPopupState {
 public:
  WrongBiometricsPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newWrongBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                                   MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
