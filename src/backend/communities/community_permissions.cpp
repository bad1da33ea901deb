#include "backend/communities/community_permissions.h"

#include <optional>

#include "backend/call_forms.h"

namespace velkor::backend::communities {
namespace {

Json tokenPermission(const std::string& communityId, const std::optional<std::string>& permissionId,
                     std::int64_t permissionType, const std::string& tokenCriteriaJson,
                     const std::vector<std::string>& chatIds, bool isPrivate) {
  Json permission = object({{"communityId", communityId}});
  if (permissionId) permission["permissionId"] = *permissionId;
  permission["type"] = permissionType;
  permission["tokenCriteria"] = parseArgument(tokenCriteriaJson);
  permission["chat_ids"] = chatIds;
  permission["isPrivate"] = isPrivate;
  return permission;
}

}  // namespace

RpcResponse createCommunityTokenPermission(const std::string& communityId,
                                           std::int64_t permissionType,
                                           const std::string& tokenCriteriaJson,
                                           const std::vector<std::string>& chatIds,
                                           bool isPrivate) {
  return messagingRpc("createCommunityTokenPermission",
                      tokenPermission(communityId, std::nullopt, permissionType, tokenCriteriaJson,
                                      chatIds, isPrivate));
}

RpcResponse editCommunityTokenPermission(const std::string& communityId,
                                         const std::string& permissionId,
                                         std::int64_t permissionType,
                                         const std::string& tokenCriteriaJson,
                                         const std::vector<std::string>& chatIds, bool isPrivate) {
  return messagingRpc("editCommunityTokenPermission",
                      tokenPermission(communityId, permissionId, permissionType, tokenCriteriaJson,
                                      chatIds, isPrivate));
}

RpcResponse deleteCommunityTokenPermission(const std::string& communityId,
                                           const std::string& permissionId) {
  return messagingRpc("deleteCommunityTokenPermission",
                      object({{"communityId", communityId}, {"permissionId", permissionId}}));
}

RpcResponse checkPermissionsToJoinCommunity(const std::string& communityId) {
  return messagingRpc("checkPermissionsToJoinCommunity", object({{"communityId", communityId}}));
}
RpcResponse checkAllCommunityChannelsPermissions(const std::string& communityId) {
  return messagingRpc("checkAllCommunityChannelsPermissions",
                      object({{"communityId", communityId}}));
}
RpcResponse checkCommunityChannelPermissions(const std::string& communityId,
                                             const std::string& chatId) {
  return messagingRpc("checkCommunityChannelPermissions",
                      object({{"communityId", communityId}, {"chatId", chatId}}));
}

}  // namespace velkor::backend::communities
