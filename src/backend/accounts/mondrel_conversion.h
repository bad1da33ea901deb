#pragma once

#include <string>

#include "backend/rpc_core.h"

// Moving a profile's keys onto a smart card and back. Direct library calls:
// the parsed reply is the result, nothing is caught or logged, and the
// database block does not apply.
namespace velkor::backend::accounts {

// ConvertToMondrelAccount(account, settings, card uid, current, new password),
// the two passwords as the caller gives them.
[[nodiscard]] RpcResponse convertToMondrelAccount(const Json& account, const Json& settings,
                                                  const std::string& mondrelUid,
                                                  const std::string& currentPassword,
                                                  const std::string& newPassword);

[[nodiscard]] RpcResponse convertToRegularAccount(const std::string& mnemonic,
                                                  const std::string& currentPassword,
                                                  const std::string& newPassword);

}  // namespace velkor::backend::accounts
