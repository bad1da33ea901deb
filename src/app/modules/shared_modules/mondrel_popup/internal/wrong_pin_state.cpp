/*
 * Combines the answers to a refused PIN from shared tables: confirmation of a reset, the way into
 * a factory reset, and the usual PIN prompt. Card answers come from the PIN rows shared with other
 * steps.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/wrong_pin_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows WrongPinState::actionRows() const {
  // The order of the joined tables matters where their rows overlap on action and flow. The row
  // written here starts a separate FactoryReset flow through the controller and names no next
  // step.
  static constexpr auto kRows =
      join(kConfirmReset, kConfirmCopyDestinationReset,
           std::to_array<ActionRow>({
               // Nothing left but a factory reset.
               {.action = A::Primary,
                .flows = {F::ImportFromMondrel, F::DisplayMondrelContent, F::RenameMondrel,
                          F::ChangeMondrelPin, F::ChangeMondrelPuk, F::ChangePairingCode},
                .run = [](State&,
                          C& controller) { controller.runSharedModuleFlow(F::FactoryReset, ""); }},
           }),
           kPinPromptActions);
  return kRows;
}

MondrelPopupState::CardRows WrongPinState::cardRows() const {
  static constexpr auto kRows = join(kPresence, pinAnswerRows<true>());
  return kRows;
}

}  // namespace velkor::mondrel_popup
