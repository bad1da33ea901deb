#pragma once

#include <string_view>

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"

namespace velkor::mondrel_popup {

// The shared smart-card popup is ready to be shown (payload
// SharedMondreModuleBaseArgs).
inline constexpr std::string_view kSharedMondreModuleDisplayPopup =
    "sharedMondreModuleDisplayPopup";
// The popup's flow ended (payload SharedMondreModuleFlowTerminatedArgs).
inline constexpr std::string_view kSharedMondreModuleFlowTerminated =
    "sharedMondreModuleFlowTerminated";

struct SharedMondreModuleFlowTerminatedArgs : SharedMondreModuleArgs {
  // True when the flow did what it was opened for (a factory reset: the card
  // was wiped); false when it was cancelled or the card refused.
  bool lastStepInTheCurrentFlow = false;
};

}  // namespace velkor::mondrel_popup
