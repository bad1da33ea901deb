/*
 * Lets the user choose how to recover a card and records that choice in the controller, where
 * later states read it.
 */
#include "app/modules/startup/internal/card/mondrel_recover_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelRecoverState::actionRows() const {
  // Both rows write the flag, so choosing the PUK after going back from the phrase clears the
  // earlier true value.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = kRecoveryFlows,
        .run = [](State&, C& controller) { controller.setRecoverUsingSeedPhraseWhileLogin(true); },
        .next = S::UserProfileEnterSeedPhrase,
        .back = here},
       {.action = A::Secondary,
        .flows = kRecoveryFlows,
        .run = [](State&, C& controller) { controller.setRecoverUsingSeedPhraseWhileLogin(false); },
        .next = S::MondrelEnterPuk,
        .back = here}});
  return kRows;
}

}  // namespace velkor::startup
