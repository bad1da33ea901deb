#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "json_util.h"

namespace velkor::standin {

class Backend;

// Method name → handler giving the "result"; handlers throw ApiError.
using RpcHandler = std::function<Json(Backend&, const Json& params)>;
using RpcTable = std::map<std::string, RpcHandler, std::less<>>;

// Each group of methods adds itself to the table.
void addAccountMethods(RpcTable& table);
void addSettingsMethods(RpcTable& table);
void addMessengerMethods(RpcTable& table);
void addBrowserMethods(RpcTable& table);
void addGifMethods(RpcTable& table);
void addNodeMethods(RpcTable& table);
void addChatMethods(RpcTable& table);
void addMessageMethods(RpcTable& table);
void addContactMethods(RpcTable& table);
void addActivityCenterMethods(RpcTable& table);
void addCommunityMethods(RpcTable& table);
void addCommunityLifecycleMethods(RpcTable& table);
void addCommunityPermissionMethods(RpcTable& table);
void addCommunityDiscordMethods(RpcTable& table);
// The permission checks read the chains, so they run without the lock.
void addCommunityCheckMethods(RpcTable& unlocked);
void addProviderMethods(RpcTable& unlocked);
// A link's preview waits on the page it reads, so it runs without the lock.
void addLinkPreviewMethods(RpcTable& unlocked);
// Wallet methods run without the store's lock: they take it only around
// their store reads and writes, never while they wait for a chain.
void addWalletMethods(RpcTable& unlocked);

// The "chainId" member of the request envelope being handled, if any.
[[nodiscard]] std::optional<std::int64_t> envelopeChainId();

[[nodiscard]] const RpcTable& rpcTable();

// Full reply text for a request text (never throws).
[[nodiscard]] std::string handleRpcRequest(const char* request);

}  // namespace velkor::standin
