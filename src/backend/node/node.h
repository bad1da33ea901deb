#pragma once

#include <string>

#include "backend/rpc_core.h"

// Calls of the node module: the peers of the messaging and of the chain node,
// and the node console's raw road.
namespace velkor::backend::node {

// "zuvoext_peers": an object keyed by peer.
[[nodiscard]] RpcResponse zuvoV2Peers();
// "admin_peers": an array of peers with their "enode".
[[nodiscard]] RpcResponse adminPeers();

// Hands a request the user typed to the backend as it is and returns the
// reply text as it came: no envelope, no decoding, no error check, and
// nothing of it is logged (it may hold anything the user typed).
[[nodiscard]] std::string sendRPCMessageRaw(const std::string& request);

}  // namespace velkor::backend::node
