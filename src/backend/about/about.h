#pragma once

#include <cstdint>
#include <string>

#include "backend/rpc_core.h"

// Calls of the about view: the backend node's version and the release check.
namespace velkor::backend::about {

[[nodiscard]] RpcResponse clientVersion();

// "updates_check" [chain id, release ENS name, running version]; a newer
// release is announced later by the backend's update signal.
[[nodiscard]] RpcResponse checkForUpdates(std::int64_t chainId, const std::string& ensName,
                                          const std::string& currentVersion);

}  // namespace velkor::backend::about
