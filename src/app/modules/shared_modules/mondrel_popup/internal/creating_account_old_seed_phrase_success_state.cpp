/*
 * Ends a successful setup with an old seed phrase; the base class supplies the behaviour.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_success_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

// The last argument names the flow this end belongs to and has to match the one in
// CreatingAccountOldSeedPhraseState, which moves here on success.
CreatingAccountOldSeedPhraseSuccessState::CreatingAccountOldSeedPhraseSuccessState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhraseSuccess,
                             std::move(backState),
                             MondrelPopupFlowType::SetupNewMondrelOldSeedPhrase) {}

MondrelPopupStatePtr newCreatingAccountOldSeedPhraseSuccessState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountOldSeedPhraseSuccessState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
