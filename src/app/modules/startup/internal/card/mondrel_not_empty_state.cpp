/*
 * Handles a card that already holds something, by offering a reset or the use of its account, and
 * by watching for a card that needs initialising. Both tables depend on the startup flow, so a new
 * flow needs its own entries in each.
 */
#include "app/modules/startup/internal/card/mondrel_not_empty_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

// Reset is offered in three flows, but loading the existing account only in the two new user
// flows; under LostMondrelReplacement the secondary command matches no row here.
StartupFlowState::ActionRows MondrelNotEmptyState::actionRows() const {
  static constexpr auto kRows = join(
      kBackStopsReplacement,
      std::to_array<ActionRow>(
          {{.action = A::PrimaryCommand,
            .flows = {F::FirstRunNewUserNewMondrelKeys,
                      F::FirstRunNewUserImportSeedPhraseIntoMondrel, F::LostMondrelReplacement},
            .run = call<&C::runFactoryResetPopup>},
           {.action = A::SecondaryCommand,
            .flows = {F::FirstRunNewUserNewMondrelKeys,
                      F::FirstRunNewUserImportSeedPhraseIntoMondrel},
            .run = [](State&, C& controller) { controller.runLoadAccountFlow(); }}}));
  return kRows;
}

// A request for a new PIN with kRequireInit means the card now has to be set up. New keys start
// with choosing a PIN, while an import needs the seed phrase first.
StartupFlowState::CardRows MondrelNotEmptyState::cardRows() const {
  static constexpr auto kRows =
      join(kOnboardingPresence, std::to_array<CardRow>({
                                    {.flows = {F::FirstRunNewUserNewMondrelKeys},
                                     .response = rt::kEnterNewPin,
                                     .error = rc::kRequireInit,
                                     .next = S::MondrelCreatePin,
                                     .back = behind},
                                    {.flows = {F::FirstRunNewUserImportSeedPhraseIntoMondrel},
                                     .response = rt::kEnterNewPin,
                                     .error = rc::kRequireInit,
                                     .next = S::UserProfileEnterSeedPhrase,
                                     .back = behind},
                                }));
  return kRows;
}

}  // namespace velkor::startup
