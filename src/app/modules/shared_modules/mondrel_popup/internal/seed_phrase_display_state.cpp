#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_display_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

SeedPhraseDisplayState::SeedPhraseDisplayState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::SeedPhraseDisplay, std::move(backState)) {}

MondrelPopupStatePtr newSeedPhraseDisplayState(MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState) {
  return std::make_shared<SeedPhraseDisplayState>(flowType, std::move(backState));
}

MondrelPopupStatePtr SeedPhraseDisplayState::getNextPrimaryState(
    MondrelPopupController& controller) {
  (void)controller;
  return make(T::SeedPhraseEnterWords, flowType(), self());
}

void SeedPhraseDisplayState::executeCancelCommand(MondrelPopupController& controller) {
  if (isOneOf(flowType(), {F::SetupNewMondrel, F::SetupNewMondrelNewSeedPhrase})) {
    endFlow(controller, false);
  }
}

}  // namespace velkor::mondrel_popup
