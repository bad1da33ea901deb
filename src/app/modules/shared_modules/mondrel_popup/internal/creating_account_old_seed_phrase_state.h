#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_state.h"

namespace velkor::mondrel_popup {

// Creating the accounts of a card set up with a phrase the user had.
class CreatingAccountOldSeedPhraseState final : public CreatingAccountState {
 public:
  CreatingAccountOldSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : CreatingAccountState(flowType, std::move(backState),
                             Steps{MondrelPopupStateType::CreatingAccountOldSeedPhrase,
                                   MondrelPopupFlowType::SetupNewMondrelOldSeedPhrase,
                                   MondrelPopupStateType::CreatingAccountOldSeedPhraseSuccess,
                                   MondrelPopupStateType::CreatingAccountOldSeedPhraseFailure}) {}
};

}  // namespace velkor::mondrel_popup
