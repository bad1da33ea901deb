#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The key pair of the phrase or card is already known here (on a card or in
// the wallet): the flow has nothing more to do.
class SeedPhraseAlreadyInUseState final : public MondrelPopupState {
 public:
  SeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : MondrelPopupState(flowType, MondrelPopupStateType::SeedPhraseAlreadyInUse,
                          std::move(backState)) {}

 protected:
  [[nodiscard]] ActionRows actionRows() const override;
};

}  // namespace velkor::mondrel_popup
