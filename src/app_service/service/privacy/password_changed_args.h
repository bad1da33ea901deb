#pragma once

#include <string>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"

namespace velkor::privacy {

struct PasswordChangedArgs;

inline constexpr core::Event<PasswordChangedArgs> kPasswordChanged{"passwordChanged"};

// Payload of "passwordChanged": `success` only when the backend confirmed the
// new password; `errorMsg` is for the user and set only after a wrong
// current password.
struct PasswordChangedArgs : core::Args {
  bool success = false;
  std::string errorMsg;
};

}  // namespace velkor::privacy
