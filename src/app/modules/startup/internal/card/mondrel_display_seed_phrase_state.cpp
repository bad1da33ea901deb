#include "app/modules/startup/internal/card/mondrel_display_seed_phrase_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows MondrelDisplaySeedPhraseState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>(
               {{.action = A::Primary, .next = S::MondrelEnterSeedPhraseWords, .back = behind}}),
           kBackClearsNewPin);
  return kRows;
}

}  // namespace velkor::startup
