/*
 * Closes a successful import with the shared final rows and adds a PreSecondary action that opens
 * the wallet section. That action reuses endCompleted, so leaving for the wallet finishes the flow
 * in the same way as other completed endings.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/importing_from_mondrel_success_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows ImportingFromMondrelSuccessState::actionRows() const {
  static constexpr auto kRows = join(cardAccountsFinalRows(F::ImportFromMondrel),
                                     std::to_array<ActionRow>({
                                         {.action = A::PreSecondary,
                                          .flows = {F::ImportFromMondrel},
                                          .run =
                                              [](State& state, C& controller) {
                                                // The section is switched while the flow is still
                                                // open, and then the flow is ended.
                                                controller.switchToWalletSection();
                                                endCompleted(state, controller);
                                              }},
                                     }));
  return kRows;
}

}  // namespace velkor::mondrel_popup
