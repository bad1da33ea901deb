#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/card_accounts_final_state.h"

namespace velkor::mondrel_popup {

// The old phrase's accounts could not be set up.
class CreatingAccountOldSeedPhraseFailureState final : public CardAccountsFinalState {
 public:
  CreatingAccountOldSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState);
};

[[nodiscard]] MondrelPopupStatePtr newCreatingAccountOldSeedPhraseFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
