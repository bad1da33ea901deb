#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The accounts of the card's key pair are set up: named and coloured, more
// added (new card), or the card's own accounts taken over one at a time
// (import).
class ManageMondrelAccountsState final : public MondrelPopupState {
 public:
  ManageMondrelAccountsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  MondrelPopupStatePtr getNextPrimaryState(MondrelPopupController& controller) override;
  void executeCancelCommand(MondrelPopupController& controller) override;
  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;

  bool success = false;
};

[[nodiscard]] MondrelPopupStatePtr newManageMondrelAccountsState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
