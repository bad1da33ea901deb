#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The new phrase's key pair and accounts are in the wallet and on the card.
class CreatingAccountNewSeedPhraseSuccessState final : public CardAccountsFinalState {
 public:
  CreatingAccountNewSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState);
};

[[nodiscard]] MondrelPopupStatePtr newCreatingAccountNewSeedPhraseSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
