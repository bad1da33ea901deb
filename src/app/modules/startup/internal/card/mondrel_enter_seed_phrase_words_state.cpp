#include "app/modules/startup/internal/card/mondrel_enter_seed_phrase_words_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelEnterSeedPhraseWordsState::actionRows() const {
  static constexpr auto kRows = join(
      kBackClearsNewPin, std::to_array<ActionRow>(
                             {{.action = A::PrimaryCommand, .run = [](State&, C& controller) {
                                 controller.storeSeedPhraseToMondrel(
                                     controller.getSeedPhraseLength(), controller.getSeedPhrase());
                               }}}));
  return kRows;
}

StartupFlowState::CardRows MondrelEnterSeedPhraseWordsState::cardRows() const {
  static constexpr auto kRows = join(
      kOnboardingPresence, std::to_array<CardRow>({
                               {.flows = {F::FirstRunNewUserNewMondrelKeys},
                                .response = rt::kFlowResult,
                                .error = kNoError,
                                .when = carriesKeyUid,
                                .run = [](const Event& event, State&,
                                          C& controller) { controller.setKeyUid(event.keyUid); },
                                .next = S::UserProfileCreate,
                                .back = backAt<S::WelcomeNewVelkorUser>},
                           }));
  return kRows;
}

}  // namespace velkor::startup
