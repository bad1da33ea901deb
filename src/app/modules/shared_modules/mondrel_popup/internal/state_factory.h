#pragma once

#include "app/modules/shared_modules/mondrel_popup/internal/state.h"

namespace velkor::mondrel_popup {

// A new step of the given type, flow and back step; nothing (and an error
// line) for a type without a class.
[[nodiscard]] MondrelPopupStatePtr createState(MondrelPopupStateType stateType,
                                               MondrelPopupFlowType flowType,
                                               MondrelPopupStatePtr backState);

}  // namespace velkor::mondrel_popup
