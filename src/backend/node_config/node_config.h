#pragma once

#include <string>

#include "backend/rpc_core.h"

// Node-configuration calls: read the running configuration, switch the
// messaging fleet, turn on community history archives.
namespace velkor::backend::node_config {

// The running configuration in `result`. An answer that is not JSON fails with
// the reader's error (not RpcException).
[[nodiscard]] RpcResponse getNodeConfig();

// Logs the switch, then SwitchFleet(fleet, compact configuration); the answer
// in `result`. Failures reach the caller unchanged.
[[nodiscard]] RpcResponse switchFleet(const std::string& fleet, const Json& nodeConfig);

// "zuvoext_enableCommunityHistoryArchiveProtocol" with no params; a failure is
// logged and thrown again as RpcException.
[[nodiscard]] RpcResponse enableCommunityHistoryArchiveSupport();

}  // namespace velkor::backend::node_config
