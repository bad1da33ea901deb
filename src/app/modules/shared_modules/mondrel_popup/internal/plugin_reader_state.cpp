#include "app/modules/shared_modules/mondrel_popup/internal/plugin_reader_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PluginReaderState::actionRows() const {
  static constexpr auto kRows =
      std::to_array<ActionRow>({{.action = A::Cancel, .flows = kAnyFlow, .run = endCancelled},
                                {.action = A::PreBack, .run = cancelSetupReading}});
  return kRows;
}

MondrelPopupState::CardRows PluginReaderState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
