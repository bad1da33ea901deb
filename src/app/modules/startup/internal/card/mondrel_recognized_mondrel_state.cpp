/*
 * Chooses the step after a recognised card from the startup flow, and otherwise lets the user
 * cancel.
 */
#include "app/modules/startup/internal/card/mondrel_recognized_mondrel_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

// New keys need a new PIN, the two flows that put a phrase on a card ask for the phrase, and
// importing an existing card asks for its current PIN. A flow not listed gets no primary row here.
StartupFlowState::ActionRows MondrelRecognizedMondrelState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>({
               {.action = A::Primary,
                .flows = {F::FirstRunNewUserNewMondrelKeys},
                .next = S::MondrelCreatePin,
                .back = behind},
               {.action = A::Primary,
                .flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel, F::LostMondrelReplacement},
                .next = S::UserProfileEnterSeedPhrase,
                .back = behind},
               {.action = A::Primary,
                .flows = {F::FirstRunOldUserMondrelImport},
                .next = S::MondrelEnterPin,
                .back = behind},
           }),
           kCancelCardFlow);
  return kRows;
}

}  // namespace velkor::startup
