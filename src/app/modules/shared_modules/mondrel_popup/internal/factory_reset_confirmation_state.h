#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The user confirms that the card is to be wiped.
class FactoryResetConfirmationState final : public MondrelPopupState {
 public:
  FactoryResetConfirmationState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newFactoryResetConfirmationState(MondrelPopupFlowType flowType,
                                                                    MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
