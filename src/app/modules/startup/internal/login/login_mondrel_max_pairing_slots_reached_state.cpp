/*
 * Supplies the tables for a login with no pairing slot left: one primary row for AppLogin, then
 * the shared kLoginLockedCard rows, while card events go through the shared kLoginResolution
 * table.
 */
#include "app/modules/startup/internal/login/login_mondrel_max_pairing_slots_reached_state.h"

#include <array>

#include "app/modules/startup/controller.h"
#include "app/modules/startup/internal/card_rows.h"
#include "app/modules/startup/internal/state_helpers.h"

namespace velkor::startup {

using namespace states;

StartupFlowState::ActionRows LoginMondrelMaxPairingSlotsReachedState::actionRows() const {
  // Static storage keeps the joined table alive after the return. The first row names both a run
  // step and a next state, so recoverByPhrase belongs to the move to the seed phrase screen.
  static constexpr auto kRows = join(std::to_array<ActionRow>({
                                         {.action = A::Primary,
                                          .flows = {F::AppLogin},
                                          .run = recoverByPhrase,
                                          .next = S::UserProfileEnterSeedPhrase},
                                     }),
                                     kLoginLockedCard);
  return kRows;
}

StartupFlowState::CardRows LoginMondrelMaxPairingSlotsReachedState::cardRows() const {
  return kLoginResolution;
}

}  // namespace velkor::startup
