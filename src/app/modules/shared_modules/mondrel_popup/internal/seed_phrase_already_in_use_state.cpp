#include "app/modules/shared_modules/mondrel_popup/internal/seed_phrase_already_in_use_state.h"

#include <memory>
#include <utility>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;  // NOLINT(google-build-using-namespace)

namespace {

bool actsIn(F flow) {
  return flow == F::SetupNewMondrelOldSeedPhrase || flow == F::ImportFromMondrel;
}

}  // namespace

SeedPhraseAlreadyInUseState::SeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType,
                                                         MondrelPopupStatePtr backState)
    : MondrelPopupState(flowType, T::SeedPhraseAlreadyInUse, std::move(backState)) {}

MondrelPopupStatePtr newSeedPhraseAlreadyInUseState(MondrelPopupFlowType flowType,
                                                    MondrelPopupStatePtr backState) {
  return std::make_shared<SeedPhraseAlreadyInUseState>(flowType, std::move(backState));
}

void SeedPhraseAlreadyInUseState::executePrePrimaryStateCommand(
    MondrelPopupController& controller) {
  if (actsIn(flowType())) endFlow(controller, true);
}

void SeedPhraseAlreadyInUseState::executePreSecondaryStateCommand(
    MondrelPopupController& controller) {
  if (!actsIn(flowType())) return;
  controller.switchToWalletSection();
  endFlow(controller, true);
}

void SeedPhraseAlreadyInUseState::executeCancelCommand(MondrelPopupController& controller) {
  if (actsIn(flowType())) endFlow(controller, true);
}

}  // namespace velkor::mondrel_popup
