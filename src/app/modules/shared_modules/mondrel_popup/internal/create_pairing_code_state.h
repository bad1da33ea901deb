#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new pairing code is typed.
class CreatePairingCodeState final : public MondrelPopupState {
 public:
  CreatePairingCodeState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCreatePairingCodeState(MondrelPopupFlowType flowType,
                                                             MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
