#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card is known and usable for the flow.
class RecognizedMondrelState final : public MondrelPopupState {
 public:
  RecognizedMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newRecognizedMondrelState(MondrelPopupFlowType flowType,
                                                             MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
