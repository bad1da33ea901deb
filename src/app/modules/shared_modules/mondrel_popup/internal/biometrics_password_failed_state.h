#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The keychain could not be read for the password.
class BiometricsPasswordFailedState final : public MondrelPopupState {
 public:
  BiometricsPasswordFailedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newBiometricsPasswordFailedState(MondrelPopupFlowType flowType,
                                                                    MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
