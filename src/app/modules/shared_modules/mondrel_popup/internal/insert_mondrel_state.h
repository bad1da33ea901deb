#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A card should be inserted.
class InsertMondrelState final : public MondrelPopupState {
 public:
  InsertMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreBackStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newInsertMondrelState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
