/*
 * Passes a freshly inserted card on to ReadingMondrel on the secondary action, and adds the shared
 * kLeaveReading rows.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_inserted_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

// The setup row differs only in its back rule and stands before the row without flows, which would
// otherwise cover setup too.
MondrelPopupState::ActionRows MondrelInsertedState::actionRows() const {
  static constexpr auto kRows =
      join(std::to_array<ActionRow>({{.action = A::Secondary,
                                      .flows = {F::SetupNewMondrel},
                                      .next = T::ReadingMondrel,
                                      .back = behind},
                                     {.action = A::Secondary, .next = T::ReadingMondrel}}),
           kLeaveReading);
  return kRows;
}

}  // namespace velkor::mondrel_popup
