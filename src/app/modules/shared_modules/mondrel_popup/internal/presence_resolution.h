#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// Only the reader and the card's presence: no PC/SC service, no reader, a
// card that cannot be reached, a card just inserted.
[[nodiscard]] MondrelPopupStatePtr ensureReaderAndCardPresence(MondrelPopupState& currentState,
                                                               const std::string& responseType,
                                                               const mondrel::MondrelEvent& event,
                                                               MondrelPopupController& controller);

// The presence check, then what every step of the current flow makes of the
// card's answer (empty, foreign, blocked, asking for its PIN, ...). Its
// effects on the controller happen before the state is made.
[[nodiscard]] MondrelPopupStatePtr ensureReaderAndCardPresenceAndResolveNextState(
    MondrelPopupState& currentState, const std::string& responseType,
    const mondrel::MondrelEvent& event, MondrelPopupController& controller);

}  // namespace velkor::mondrel_popup
