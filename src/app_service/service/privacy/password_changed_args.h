#pragma once

#include <string>

#include "app/core/eventemitter/args.h"

namespace velkor::privacy {

inline constexpr const char* kPasswordChanged = "passwordChanged";

// Payload of "passwordChanged": `success` only when the backend confirmed the
// new password; `errorMsg` is for the user and set only after a wrong
// current password.
struct PasswordChangedArgs : core::Args {
  bool success = false;
  std::string errorMsg;
};

}  // namespace velkor::privacy
