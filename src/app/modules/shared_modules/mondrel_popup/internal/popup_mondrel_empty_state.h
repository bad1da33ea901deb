#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card holds no keys.
class PopupMondrelEmptyState final : public MondrelPopupState {
 public:
  PopupMondrelEmptyState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMondrelEmptyState(MondrelPopupFlowType flowType,
                                                        MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
