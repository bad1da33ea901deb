#pragma once

#include <string>

#include "backend/rpc_core.h"

// Calls of the privacy module: changing the password that keys a profile's
// database, and the link-preview whitelist.
namespace velkor::backend::privacy {

// Both passwords are passed on unchanged (already hashed by the caller).
[[nodiscard]] RpcResponse changeDatabaseHashedPassword(const std::string& keyUid,
                                                       const std::string& currentHashedPassword,
                                                       const std::string& newHashedPassword);

// Hashes the two plain passwords, then changeDatabaseHashedPassword.
[[nodiscard]] RpcResponse changeDatabasePassword(const std::string& keyUid,
                                                 const std::string& currentPassword,
                                                 const std::string& newPassword);

// "zuvoext_getLinkPreviewWhitelist" with no params.
[[nodiscard]] RpcResponse getLinkPreviewWhitelist();

}  // namespace velkor::backend::privacy
