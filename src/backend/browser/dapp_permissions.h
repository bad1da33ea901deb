#pragma once

#include <string>

#include "backend/rpc_core.h"
#include "codecs/messaging/dapp_permissions_entry.h"

// Dapp-permission calls: what the user allowed each web page to do with each
// account. The service sends the full permission list on every change.
namespace velkor::backend::browser {

[[nodiscard]] RpcResponse getDappPermissions();
[[nodiscard]] RpcResponse addDappPermissions(const codecs::DappPermissionsEntry& permissions);
[[nodiscard]] RpcResponse deleteDappPermissionsByNameAndAddress(const std::string& dapp,
                                                                const std::string& address);

}  // namespace velkor::backend::browser
