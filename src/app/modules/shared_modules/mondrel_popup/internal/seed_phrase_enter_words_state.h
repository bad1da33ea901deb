#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The user proves having written the shown phrase down (the screen checks
// the words); then the phrase goes onto the card.
class SeedPhraseEnterWordsState final : public MondrelPopupState {
 public:
  SeedPhraseEnterWordsState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SeedPhraseEnterWords,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
  [[nodiscard]] CardRows cardRows() const override;
};

}  // namespace velkor::mondrel_popup
