#include "app/modules/shared_modules/mondrel_popup/internal/mondrel_inserted_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows MondrelInsertedState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Secondary,
                                 .flows = {F::SetupNewMondrel},
                                 .next = T::ReadingMondrel,
                                 .back = behind},
                                {.action = A::Secondary, .next = T::ReadingMondrel},
                                {.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
                                {.action = A::PreBack, .run = cancelSetupReading}});
  return kRows;
}

}  // namespace velkor::mondrel_popup
