#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The source card of a copy should be taken out.
class RemoveMondrelState final : public MondrelPopupState {
 public:
  RemoveMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newRemoveMondrelState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
