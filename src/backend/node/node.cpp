#include "backend/node/node.h"

#include "backend/call_forms.h"

namespace velkor::backend::node {

RpcResponse zuvoV2Peers() { return messagingRpc("peers"); }

RpcResponse adminPeers() { return rpc("admin_peers"); }

std::string sendRPCMessageRaw(const std::string& request) { return callPrivateRPCRaw(request); }

}  // namespace velkor::backend::node
