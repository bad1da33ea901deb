/*
 * Binds the common account creation of CreatingAccountState to the new seed phrase setup and adds
 * no logic.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

// Steps is filled by position: own state, flow, success state, failure state. Three of the four
// values share one enum type, so swapping the last two would still compile and would send a
// success to the failure state.
CreatingAccountNewSeedPhraseState::CreatingAccountNewSeedPhraseState(MondrelPopupFlowType flowType,
                                                                     MondrelPopupStatePtr backState)
    : CreatingAccountState(flowType, std::move(backState),
                           Steps{MondrelPopupStateType::CreatingAccountNewSeedPhrase,
                                 MondrelPopupFlowType::SetupNewMondrelNewSeedPhrase,
                                 MondrelPopupStateType::CreatingAccountNewSeedPhraseSuccess,
                                 MondrelPopupStateType::CreatingAccountNewSeedPhraseFailure}) {}

MondrelPopupStatePtr newCreatingAccountNewSeedPhraseState(MondrelPopupFlowType flowType,
                                                          MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountNewSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
