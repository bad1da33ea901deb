/*
 * Waits for a card and reacts to what the reader reports. A connection error raises a flag but
 * names no next state, so the prompt remains; an inserted card clears that flag and leads to
 * MondrelInserted. Leaving is handled by the shared kLeaveReading rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/insert_mondrel_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows InsertMondrelState::actionRows() const { return kLeaveReading; }

MondrelPopupState::CardRows InsertMondrelState::cardRows() const {
  static constexpr auto kRows = join(
      kResolution,
      std::to_array<CardRow>({
          {.response = rt::kInsertCard,
           .error = rc::kConnectionError,
           .run = [](const Event&, State&,
                     C& controller) { setFlag(controller, Flag::CardConnectionError); }},
          {.response = rt::kCardInserted, .run = clearConnectionError, .next = T::MondrelInserted},
      }));
  return kRows;
}

}  // namespace velkor::mondrel_popup
