#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The old phrase's key pair and accounts are in the wallet and on the card.
class CreatingAccountOldSeedPhraseSuccessState final : public CardAccountsFinalState {
 public:
  CreatingAccountOldSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState);
};

[[nodiscard]] MondrelPopupStatePtr newCreatingAccountOldSeedPhraseSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
