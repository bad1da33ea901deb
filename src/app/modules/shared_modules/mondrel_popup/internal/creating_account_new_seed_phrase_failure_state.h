#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The new phrase's accounts could not be set up.
class CreatingAccountNewSeedPhraseFailureState final : public CardAccountsFinalState {
 public:
  CreatingAccountNewSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState);
};

[[nodiscard]] MondrelPopupStatePtr newCreatingAccountNewSeedPhraseFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
