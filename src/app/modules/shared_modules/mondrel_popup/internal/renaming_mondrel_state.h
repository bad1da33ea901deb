#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new name is being written to the card, then to the wallet.
class RenamingMondrelState final : public MondrelPopupState {
 public:
  RenamingMondrelState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executePrePrimaryStateCommand(MondrelPopupController& controller) override;
  MondrelPopupStatePtr resolveMondrelNextState(const std::string& responseType,
                                               const mondrel::MondrelEvent& event,
                                               MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newRenamingMondrelState(MondrelPopupFlowType flowType,
                                                           MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
