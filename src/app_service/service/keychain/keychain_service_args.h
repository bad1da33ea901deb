#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/args.h"

namespace velkor::keychain {

// Payload of "keychainServiceSuccess" (only `data`) and
// "keychainServiceError" (the three error fields, `data` empty).
struct KeychainServiceArgs : core::Args {
  std::string data;
  std::int64_t errCode = 0;
  std::string errType;
  std::string errDescription;
};

inline constexpr const char* kKeychainServiceSuccess = "keychainServiceSuccess";
inline constexpr const char* kKeychainServiceError = "keychainServiceError";

}  // namespace velkor::keychain
