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

// A module asks the main module to have the user authenticated (payload
// SharedMondreModuleAuthenticationArgs); the answer comes back as
// "sharedMondreModuleUserAuthenticated" (payload SharedMondreModuleArgs)
// bearing the requester's identifier.
inline constexpr std::string_view kSharedMondreModuleAuthenticateUser =
    "sharedMondreModuleAuthenticateUser";
inline constexpr std::string_view kSharedMondreModuleUserAuthenticated =
    "sharedMondreModuleUserAuthenticated";
// The main module's smart-card sync flow ended (payload Args).
inline constexpr std::string_view kSharedMondreModuleMondrelSyncTerminated =
    "sharedMondreModuleMondrelSyncTerminated";

struct SharedMondreModuleAuthenticationArgs : SharedMondreModuleBaseArgs {
  std::string keyUid;
};

struct SharedMondreModuleFlowTerminatedArgs : SharedMondreModuleArgs {
  // True when the flow did what it was opened for (a factory reset: the card
  // was wiped); false when it was cancelled or the card refused.
  bool lastStepInTheCurrentFlow = false;
};

}  // namespace velkor::mondrel_popup
