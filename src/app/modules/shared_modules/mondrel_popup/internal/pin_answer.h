#pragma once

#include <string>

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// The card's answer to a PIN typed in a PIN step, by flow: rejected (with the
// attempts left), used up, or accepted (the flow's own work, then
// `PinVerified`; an authentication ends there). `afterRejection` is the step
// shown once the card has refused a PIN: it stays itself on a new refusal.
[[nodiscard]] MondrelPopupStatePtr resolvePinAnswer(MondrelPopupState& pinState,
                                                    bool afterRejection,
                                                    const std::string& responseType,
                                                    const mondrel::MondrelEvent& event,
                                                    MondrelPopupController& controller);

}  // namespace velkor::mondrel_popup
