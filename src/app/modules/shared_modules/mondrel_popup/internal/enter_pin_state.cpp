/*
 * Builds the PIN prompt's tables mostly from rows shared with other states. Its own addition is
 * the Primary row, which offers the factory reset confirmation.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/enter_pin_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/pin_answer.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows EnterPinState::actionRows() const {
  // The setup flows are merged with three others into one row, and here is given as the back
  // state. CreateCopyOfAMondrel is not named in it; kConfirmCopyDestinationReset is joined
  // separately.
  static constexpr auto kRows = join(
      std::to_array<ActionRow>({{.action = A::Primary,
                                 .flows = kSetupFlows | Flows{F::FactoryReset, F::ImportFromMondrel,
                                                              F::DisplayMondrelContent},
                                 .next = T::FactoryResetConfirmation,
                                 .back = here}}),
      kConfirmCopyDestinationReset, kPinPromptActions);
  return kRows;
}

MondrelPopupState::CardRows EnterPinState::cardRows() const {
  static constexpr auto kRows = join(kPresence, pinAnswerRows<false>());
  return kRows;
}

}  // namespace velkor::mondrel_popup
