#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Token-permission calls inside a community (messaging methods): managing
// token-gated permissions and checking whether the user meets them.
namespace velkor::backend::communities {

// One token-permission object: "communityId", ["permissionId",] "type",
// "tokenCriteria" (the criteria JSON text embedded as JSON; malformed text
// throws before sending), "chat_ids", "isPrivate".
[[nodiscard]] RpcResponse createCommunityTokenPermission(const std::string& communityId,
                                                         std::int64_t permissionType,
                                                         const std::string& tokenCriteriaJson,
                                                         const std::vector<std::string>& chatIds,
                                                         bool isPrivate);
[[nodiscard]] RpcResponse editCommunityTokenPermission(
    const std::string& communityId, const std::string& permissionId, std::int64_t permissionType,
    const std::string& tokenCriteriaJson, const std::vector<std::string>& chatIds, bool isPrivate);
[[nodiscard]] RpcResponse deleteCommunityTokenPermission(const std::string& communityId,
                                                         const std::string& permissionId);

[[nodiscard]] RpcResponse checkPermissionsToJoinCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse checkAllCommunityChannelsPermissions(const std::string& communityId);
[[nodiscard]] RpcResponse checkCommunityChannelPermissions(const std::string& communityId,
                                                           const std::string& chatId);

}  // namespace velkor::backend::communities
