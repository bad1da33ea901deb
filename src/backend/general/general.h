#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Calls of the general module: the messenger session, seed-phrase validation,
// password strength, profile images and backup. The library calls return the
// parsed reply as the result and catch nothing; the JSON-RPC ones fail as
// callPrivateRPC does.
namespace velkor::backend::general {

// "zuvoext_startMessenger" with no params.
[[nodiscard]] RpcResponse startMessenger();

[[nodiscard]] RpcResponse logout();

// The phrase trimmed of blanks, tabs and line breaks at both ends (inner
// spacing kept) goes to ValidateMnemonic; the reply's "error" is the verdict.
[[nodiscard]] RpcResponse validateMnemonic(const std::string& mnemonic);

// {"password": as typed, "userInputs": [...]} — the library rates the plain
// password, so it is not hashed.
[[nodiscard]] RpcResponse getPasswordStrengthScore(const std::string& password,
                                                   const std::vector<std::string>& userInputs);

// The crop corners are narrowed to 32 bits; a value beyond throws
// std::out_of_range before the library is called.
[[nodiscard]] RpcResponse generateImages(const std::string& imagePath, std::int64_t aX,
                                         std::int64_t aY, std::int64_t bX, std::int64_t bY);

// "zuvoext_backupData" with no params.
[[nodiscard]] RpcResponse backupData();

}  // namespace velkor::backend::general
