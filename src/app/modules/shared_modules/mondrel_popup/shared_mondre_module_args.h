#pragma once

#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"

namespace velkor::mondrel_popup {

// Asks the main module to run the smart-card sync flow for a profile.
struct SharedMondreModuleArgs;

inline constexpr core::Event<SharedMondreModuleArgs> kSharedMondreModuleTryMondrelSync{
    "sharedMondreModuleTryMondrelSync"};

// Names the host that opened the shared smart-card popup, so each host only
// hears about its own popup.
struct SharedMondreModuleBaseArgs : core::Args {
  std::string uniqueIdentifier;
};

// The requests and answers of the shared smart-card popup on the event bus.
struct SharedMondreModuleArgs : SharedMondreModuleBaseArgs {
  std::string password;
  std::string pin;
  std::string keyUid;
  std::string mondrelUid;
};

}  // namespace velkor::mondrel_popup
