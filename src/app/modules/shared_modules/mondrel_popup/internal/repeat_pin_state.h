#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new PIN is typed a second time.
class RepeatPinState final : public MondrelPopupState {
 public:
  RepeatPinState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextSecondaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newRepeatPinState(MondrelPopupFlowType flowType,
                                                     MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
