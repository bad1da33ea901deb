#pragma once

#include <string_view>

#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"

namespace velkor::mondrel_popup {

// The shared smart-card popup is ready to be shown (payload
// SharedMondreModuleArgs, of which only uniqueIdentifier is set).
inline constexpr std::string_view kSharedMondreModuleDisplayPopup =
    "sharedMondreModuleDisplayPopup";
// The popup's flow ended (payload SharedMondreModuleFlowTerminatedArgs).
inline constexpr std::string_view kSharedMondreModuleFlowTerminated =
    "sharedMondreModuleFlowTerminated";

struct SharedMondreModuleFlowTerminatedArgs : SharedMondreModuleArgs {
  bool lastStepInTheCurrentFlow = false;
};

}  // namespace velkor::mondrel_popup
