#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The card's key pair could not be added to the wallet.
class ImportingFromMondrelFailureState final : public CardAccountsFinalState {
 public:
  ImportingFromMondrelFailureState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);
};

[[nodiscard]] MondrelPopupStatePtr newImportingFromMondrelFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
