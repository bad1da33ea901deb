/*
 * Chooses the screen after the chat key by flow: regular profiles go on to create a password, card
 * profiles go straight to Biometrics.
 */
#include "app/modules/startup/internal/onboarding/user_profile_chat_key_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows UserProfileChatKeyState::actionRows() const {
  // The two flow lists do not overlap, so their order is free. A flow in neither, such as
  // FirstRunOldUserImportSeedPhrase, has no primary row here.
  static constexpr auto kRows = std::to_array<ActionRow>(
      {{.action = A::Primary,
        .flows = {F::FirstRunNewUserNewKeys, F::FirstRunNewUserImportSeedPhrase},
        .next = S::UserProfileCreatePassword,
        .back = here},
       {.action = A::Primary,
        .flows = {F::FirstRunNewUserNewMondrelKeys, F::FirstRunNewUserImportSeedPhraseIntoMondrel,
                  F::FirstRunOldUserMondrelImport},
        .next = S::Biometrics,
        .back = here}});
  return kRows;
}

}  // namespace velkor::startup
