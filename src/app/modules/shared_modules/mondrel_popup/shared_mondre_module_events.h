#pragma once

#include <string_view>

#include "app/core/eventemitter/event.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_args.h"

namespace velkor::mondrel_popup {

// The shared smart-card popup is ready to be shown (payload
// SharedMondreModuleBaseArgs).
struct SharedMondreModuleAuthenticationArgs;
struct SharedMondreModuleFlowTerminatedArgs;

inline constexpr core::Event<SharedMondreModuleBaseArgs> kSharedMondreModuleDisplayPopup{
    "sharedMondreModuleDisplayPopup"};
// The popup's flow ended (payload SharedMondreModuleFlowTerminatedArgs).
inline constexpr core::Event<SharedMondreModuleFlowTerminatedArgs>
    kSharedMondreModuleFlowTerminated{"sharedMondreModuleFlowTerminated"};

// A module asks the main module to have the user authenticated (payload
// SharedMondreModuleAuthenticationArgs); the answer comes back as
// "sharedMondreModuleUserAuthenticated" (payload SharedMondreModuleArgs)
// bearing the requester's identifier.
inline constexpr core::Event<SharedMondreModuleAuthenticationArgs>
    kSharedMondreModuleAuthenticateUser{"sharedMondreModuleAuthenticateUser"};
inline constexpr core::Event<SharedMondreModuleArgs> kSharedMondreModuleUserAuthenticated{
    "sharedMondreModuleUserAuthenticated"};
// The main module's smart-card sync flow ended (payload Args).
inline constexpr core::Event<core::NoPayload> kSharedMondreModuleMondrelSyncTerminated{
    "sharedMondreModuleMondrelSyncTerminated"};

struct SharedMondreModuleAuthenticationArgs : SharedMondreModuleBaseArgs {
  std::string keyUid;
};

struct SharedMondreModuleFlowTerminatedArgs : SharedMondreModuleArgs {
  // True when the flow did what it was opened for (a factory reset: the card
  // was wiped); false when it was cancelled or the card refused.
  bool lastStepInTheCurrentFlow = false;
};

}  // namespace velkor::mondrel_popup
