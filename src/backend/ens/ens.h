#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

// ENS calls: the profile's usernames, registry lookups, and the register,
// release and set-public-key transactions with their gas estimates. The
// transaction data is the caller's object, sent unchanged; the transactions
// take the clear password and send only its hashed form.
namespace velkor::backend::ens {

[[nodiscard]] RpcResponse getEnsUsernames();
[[nodiscard]] RpcResponse add(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse remove(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse getRegistrarAddress(std::int64_t chainId);
[[nodiscard]] RpcResponse resolver(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse ownerOf(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse publicKeyOf(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse addressOf(std::int64_t chainId, const std::string& username);
[[nodiscard]] RpcResponse expireAt(std::int64_t chainId, const std::string& username);
// The content resource; the ENS service reads "Scheme", "Host" and "Path".
[[nodiscard]] RpcResponse resourceURL(std::int64_t chainId, const std::string& username);

[[nodiscard]] RpcResponse registerEstimate(std::int64_t chainId, const Json& txData,
                                           const std::string& username,
                                           const std::string& publicKey);
// "ens_register" ("register" is a reserved word in C++).
[[nodiscard]] RpcResponse registerEns(std::int64_t chainId, const Json& txData,
                                      const std::string& password, const std::string& username,
                                      const std::string& publicKey);
[[nodiscard]] RpcResponse releaseEstimate(std::int64_t chainId, const Json& txData,
                                          const std::string& username);
[[nodiscard]] RpcResponse release(std::int64_t chainId, const Json& txData,
                                  const std::string& password, const std::string& username);
[[nodiscard]] RpcResponse setPubKeyEstimate(std::int64_t chainId, const Json& txData,
                                            const std::string& username,
                                            const std::string& publicKey);
[[nodiscard]] RpcResponse setPubKey(std::int64_t chainId, const Json& txData,
                                    const std::string& password, const std::string& username,
                                    const std::string& publicKey);

}  // namespace velkor::backend::ens
