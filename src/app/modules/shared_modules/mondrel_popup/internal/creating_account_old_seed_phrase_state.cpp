/*
 * Runs the common account creation for a setup with an old seed phrase, differing from the new
 * phrase variant in the four values it passes.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/creating_account_old_seed_phrase_state.h"

#include <memory>
#include <utility>

namespace velkor::mondrel_popup {

// The flow and both outcomes must all be of the old seed phrase kind. A value left over from the
// new phrase variant would compile and lead the user into the other setup's end states.
CreatingAccountOldSeedPhraseState::CreatingAccountOldSeedPhraseState(MondrelPopupFlowType flowType,
                                                                     MondrelPopupStatePtr backState)
    : CreatingAccountState(flowType, std::move(backState),
                           Steps{MondrelPopupStateType::CreatingAccountOldSeedPhrase,
                                 MondrelPopupFlowType::SetupNewMondrelOldSeedPhrase,
                                 MondrelPopupStateType::CreatingAccountOldSeedPhraseSuccess,
                                 MondrelPopupStateType::CreatingAccountOldSeedPhraseFailure}) {}

MondrelPopupStatePtr newCreatingAccountOldSeedPhraseState(MondrelPopupFlowType flowType,
                                                          MondrelPopupStatePtr backState) {
  return std::make_shared<CreatingAccountOldSeedPhraseState>(flowType, std::move(backState));
}

}  // namespace velkor::mondrel_popup
