#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The keychain's password was refused and the user types it.
class EnterBiometricsPasswordState final : public MondrelPopupState {
 public:
  EnterBiometricsPasswordState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newEnterBiometricsPasswordState(MondrelPopupFlowType flowType,
                                                                   MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
