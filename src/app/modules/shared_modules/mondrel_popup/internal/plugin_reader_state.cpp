/*
 * Wires this step to two shared tables, one for user actions and one for card events, so it adds
 * no rules of its own.
 */
#include "app/modules/shared_modules/mondrel_popup/internal/plugin_reader_state.h"

#include <array>

#include "app/modules/shared_modules/mondrel_popup/internal/card_rows.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_helpers.h"

namespace velkor::mondrel_popup {

using namespace state_helpers;

MondrelPopupState::ActionRows PluginReaderState::actionRows() const { return kLeaveReading; }

MondrelPopupState::CardRows PluginReaderState::cardRows() const { return kResolution; }

}  // namespace velkor::mondrel_popup
