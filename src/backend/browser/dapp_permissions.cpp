/*
 * Sends the dapp-permission calls under full method names through rpc, without the messaging
 * prefix.
 */
#include "backend/browser/dapp_permissions.h"

#include "backend/rpc_call.h"

namespace velkor::backend::browser {

RpcResponse getDappPermissions() { return rpc("permissions_getDappPermissions"); }

RpcResponse addDappPermissions(const codecs::DappPermissionsEntry& permissions) {
  return rpc("permissions_addDappPermissions", codecs::toJson(permissions));
}

// The params are positional, dapp first and then address; both are strings, so a swap would still
// compile.
RpcResponse deleteDappPermissionsByNameAndAddress(const std::string& dapp,
                                                  const std::string& address) {
  return rpc("permissions_deleteDappPermissionsByNameAndAddress", dapp, address);
}

}  // namespace velkor::backend::browser
