/*
 * Starts a metadata read on the pre-primary action and names no next step itself, leaving the
 * card's answer to the shared kResolution table.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/popup_mondrel_not_empty_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PopupMondrelNotEmptyState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Cancel,
                                 .flows = kSetupFlows | Flows{F::CreateCopyOfAMondrel},
                                 .run = endCancelled},
                                {.action = A::PrePrimary,
                                 .flows = kSetupFlows,
                                 .run =
                                     [](State&, C& controller) {
                                       // Set before the read starts, so the flag is in place when
                                       // the card answers.
                                       setFlag(controller, Flag::KeyPairUnavailable);
                                       controller.runGetMetadataFlow(true, false, "");
                                     }},
                                {.action = A::PrePrimary,
                                 .flows = {F::CreateCopyOfAMondrel},
                                 .run = [](State&, C& controller) {
                                   // In a copy the flag follows CopySourceRead, and both branches
                                   // write it so that no earlier value lingers. With the source
                                   // read, a flag text of 258 (256 + 2) becomes 256; with an empty
                                   // text the flag is added and gives 2.
                                   if (flagSet(controller, Flag::CopySourceRead)) {
                                     clearFlag(controller, Flag::KeyPairUnavailable);
                                   } else {
                                     setFlag(controller, Flag::KeyPairUnavailable);
                                   }
                                   controller.runGetMetadataFlow(true, false, "");
                                 }}});
  return kRows;
}

MondrelPopupState::CardRows PopupMondrelNotEmptyState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
