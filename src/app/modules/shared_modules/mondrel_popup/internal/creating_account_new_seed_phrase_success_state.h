#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The new phrase's key pair and accounts are in the wallet and on the card.
class CreatingAccountNewSeedPhraseSuccessState final : public MondrelPopupState {
 public:
  CreatingAccountNewSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                           MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhraseSuccess,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
