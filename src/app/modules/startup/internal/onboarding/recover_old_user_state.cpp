/*
 * Supplies two ways to recover an existing profile: tertiary opens the seed phrase screen and
 * switches the flow through its row, while the secondary command starts the card's recovery flow.
 * Card events go through kOnboardingResolution.
 */
#include "app/modules/startup/internal/onboarding/recover_old_user_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows RecoverOldUserState::actionRows() const {
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Tertiary,
        .next = S::UserProfileEnterSeedPhrase,
        .back = here,
        .flow = F::FirstRunOldUserImportSeedPhrase},
       {.action = A::SecondaryCommand, .run = [](State& state, C& controller) {
          // This row names no flow to switch to, so the type is set by hand, before the card flow
          // can send events.
          state.setFlowType(F::FirstRunOldUserMondrelImport);
          controller.runRecoverAccountFlow(0, {}, {}, false);
        }}});
  return kRows;
}

StartupFlowState::CardRows RecoverOldUserState::cardRows() const { return kOnboardingResolution; }

}  // namespace velkor::startup
