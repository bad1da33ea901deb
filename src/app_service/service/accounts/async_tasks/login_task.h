#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"

namespace velkor::accounts {

// Argument of a password login. Every library call of a login derives the
// profile's keys from the password (about half a second each), so all of
// them run on a pool worker: the move of an older profile's key store, the
// key store's opening, the probe for the old upper-case password form (or,
// after the wait, the re-encryption from it) and the login. The password
// travels hashed.
struct LoginTaskArg : core::QObjectTaskArg {
  std::string name;
  std::string keyUid;
  std::int64_t kdfIterations = 0;
  std::string password;
  std::string thumbnailImage;
  std::string largeImage;
  nlohmann::ordered_json nodeConfig;
  std::string rootKeyStoreDir;
  std::string profileKeyStoreDir;
  // The profile's key store still lies in the root folder.
  bool moveKeyStore = false;
  // The database was found keyed by the upper-case form: re-key, then log in.
  bool reencrypt = false;

  static constexpr std::string_view typeName = "LoginTaskArg";
  static constexpr auto fields() {
    using A = LoginTaskArg;
    return std::tuple{core::field("name", &A::name),
                      core::field("keyUid", &A::keyUid),
                      core::field("kdfIterations", &A::kdfIterations),
                      core::field("password", &A::password),
                      core::field("thumbnailImage", &A::thumbnailImage),
                      core::field("largeImage", &A::largeImage),
                      core::field("nodeConfig", &A::nodeConfig),
                      core::field("rootKeyStoreDir", &A::rootKeyStoreDir),
                      core::field("profileKeyStoreDir", &A::profileKeyStoreDir),
                      core::field("moveKeyStore", &A::moveKeyStore),
                      core::field("reencrypt", &A::reencrypt)};
  }
};

// What a login task answers, under "outcome": the profile is logged in, its
// database still opens with the upper-case form (nothing logged in yet), or
// the login failed with the text under "error".
inline constexpr std::string_view kLoginLoggedIn = "loggedIn";
inline constexpr std::string_view kLoginLegacyPassword = "legacyPassword";
inline constexpr std::string_view kLoginFailed = "failed";

// Task procedure (pool worker).
void loginTask(const std::string& argText);

}  // namespace velkor::accounts
