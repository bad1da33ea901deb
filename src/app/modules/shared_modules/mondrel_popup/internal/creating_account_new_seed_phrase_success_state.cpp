/*
 * Ends a successful setup with a new seed phrase, with all behaviour in CardAccountsFinalState.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_new_seed_phrase_success_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

// Differs from a failure end just in the state type it passes; the fixed flow must stay the one
// that CreatingAccountNewSeedPhraseState names in its Steps, since that state leads here.
CreatingAccountNewSeedPhraseSuccessState::CreatingAccountNewSeedPhraseSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, MondrelPopupStateType::CreatingAccountNewSeedPhraseSuccess,
                             std::move(backState),
                             MondrelPopupFlowType::SetupNewMondrelNewSeedPhrase) {}

MondrelPopupStatePtr newCreatingAccountNewSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountNewSeedPhraseSuccessState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
