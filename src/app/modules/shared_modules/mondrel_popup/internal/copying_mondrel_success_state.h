#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The second card holds the key pair and the first card's metadata. Done and cancel both end the
// flow as completed: the flow has run its course either way.
class CopyingMondrelSuccessState final : public MondrelPopupState {
 public:
  CopyingMondrelSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newCopyingMondrelSuccessState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
