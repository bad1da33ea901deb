#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The old phrase's key pair and accounts are in the wallet and on the card.
class CreatingAccountOldSeedPhraseSuccessState final : public MondrelPopupState {
 public:
  CreatingAccountOldSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhraseSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
