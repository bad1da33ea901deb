#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The card's key pair and accounts are in the wallet; secondary shows them
// in the wallet section.
class ImportingFromMondrelSuccessState final : public CardAccountsFinalState {
 public:
  ImportingFromMondrelSuccessState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

  void executePreSecondaryStateCommand(MondrelPopupController& controller) override;
};

[[nodiscard]] MondrelPopupStatePtr newImportingFromMondrelSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
