/*
 * Ends the setup with a new seed phrase after a failure, leaving all behaviour to
 * CardAccountsFinalState.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_failure_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

// Two flow values reach the base: the caller's flowType and the fixed
// SetupNewMondrelNewSeedPhrase. They are separate arguments, and the first is not checked against
// the second here.
CreatingAccountNewSeedPhraseFailureState::CreatingAccountNewSeedPhraseFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhraseFailure,
                             std::move(backState),
                             MondrelPopupFlowType::SetupNewMondrelNewSeedPhrase) {}

MondrelPopupStatePtr newCreatingAccountNewSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountNewSeedPhraseFailureState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
