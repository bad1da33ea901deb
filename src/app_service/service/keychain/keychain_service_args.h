#pragma once

#include <cstdint>
#include <string>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"

namespace velkor::keychain {

// Payload of "keychainServiceSuccess" (`data`) and "keychainServiceError"
// (the three error fields, `data` empty). Both name the request they answer:
// its key and the serial the request call returned. Answers need not come in
// the order of the requests.
struct KeychainServiceArgs : core::Args {
  std::string key;
  std::int64_t serial = 0;
  std::string data;
  std::int64_t errCode = 0;
  std::string errType;
  std::string errDescription;
};

inline constexpr core::Event<KeychainServiceArgs> kKeychainServiceSuccess{"keychainServiceSuccess"};
inline constexpr core::Event<KeychainServiceArgs> kKeychainServiceError{"keychainServiceError"};

}  // namespace velkor::keychain
