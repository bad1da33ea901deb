#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_failure_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

CreatingAccountOldSeedPhraseFailureState::CreatingAccountOldSeedPhraseFailureState(
    MondrelPopupFlowType flowType, MondrelPopupStatePtr backState)
    : CardAccountsFinalState(flowType, MondrelPopupStateType::CreatingAccountOldSeedPhraseFailure,
                             std::move(backState),
                             MondrelPopupFlowType::SetupNewMondrelOldSeedPhrase) {}

MondrelPopupStatePtr newCreatingAccountOldSeedPhraseFailureState(MondrelPopupFlowType flowType,
                                                                 MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountOldSeedPhraseFailureState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
