/*
 * Forwards the node version query and the release check as one RPC call each and returns the reply
 * untouched.
 */
#include "backend/about/about.h"

#include "backend/rpc_call.h"

namespace velkor::backend::about {

RpcResponse clientVersion() { return rpc("web3_clientVersion"); }

RpcResponse checkForUpdates(std::int64_t chainId, const std::string& ensName,
                            const std::string& currentVersion) {
  return rpc("updates_check", chainId, ensName, currentVersion);
}

}  // namespace velkor::backend::about
