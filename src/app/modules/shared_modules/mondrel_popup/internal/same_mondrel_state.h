#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The source card was inserted again where the copy's destination is expected.
class SameMondrelState final : public MondrelPopupState {
 public:
  SameMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newSameMondrelState(MondrelPopupFlowType flowType,
                                                       MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
