/*
 * Adapts the common account creation to the new seed phrase setup purely through the values given
 * to the base constructor.
 */
#pragma once

#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_state.h"

namespace velkor::mondrel_popup {

// Creating the accounts of a card set up with a newly made phrase.
class CreatingAccountNewSeedPhraseState final : public CreatingAccountState {
 public:
  // The order inside Steps carries the meaning: this state, its flow, then the state for success
  // and the one for failure. The last two have the same type, so the compiler cannot catch a swap.
  CreatingAccountNewSeedPhraseState(MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
      : CreatingAccountState(flowType, std::move(backState),
                             Steps{MondrelPopupStateType::CreatingAccountNewSeedPhrase,
                                   MondrelPopupFlowType::SetupNewMondrelNewSeedPhrase,
                                   MondrelPopupStateType::CreatingAccountNewSeedPhraseSuccess,
                                   MondrelPopupStateType::CreatingAccountNewSeedPhraseFailure}) {}
};

}  // namespace velkor::mondrel_popup
