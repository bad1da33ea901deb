#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The second card is in and ready to take the key pair of the first one.
class CopyToMondrelState final : public MondrelPopupState {
 public:
  CopyToMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCopyToMondrelState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
