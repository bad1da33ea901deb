#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card to unlock asks for its PIN: it is not blocked.
class MondrelAlreadyUnlockedState final : public MondrelPopupState {
 public:
  MondrelAlreadyUnlockedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMondrelAlreadyUnlockedState(MondrelPopupFlowType flowType,
                                                                  MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
