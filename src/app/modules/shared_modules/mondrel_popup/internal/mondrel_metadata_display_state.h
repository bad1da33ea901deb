#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The metadata read from the card is shown.
class MondrelMetadataDisplayState final : public MondrelPopupState {
 public:
  MondrelMetadataDisplayState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePostPrimaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newMondrelMetadataDisplayState(MondrelPopupFlowType flowType,
                                                                  MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
