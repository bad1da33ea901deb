#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A card has just been inserted.
class MondrelInsertedState final : public MondrelPopupState {
 public:
  MondrelInsertedState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMondrelInsertedState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
