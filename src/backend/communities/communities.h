#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/rpc_core.h"

// Calls on a community as a whole: creating, editing, importing and exporting
// it, the Discord import, spectating, leaving, muting and sharing, the
// network lookup, the directory and lists, and the archive-import speed.
// Channels, membership and permissions are in the sibling headers. All are
// messaging methods.
namespace velkor::backend::communities {

// The crop rectangle of a community's logo: left, top, right, bottom.
struct ImageCrop {
  std::int64_t aX = 0;
  std::int64_t aY = 0;
  std::int64_t bX = 0;
  std::int64_t bY = 0;
};

// The three description calls send one object. `tagsJson` is JSON text,
// embedded as the value it holds; `bannerJson` is the cropped-image JSON text
// chosen in QML. Malformed tags or banner throw before anything is sent.
// Create and import write the access key as "Membership", edit as
// "membership"; "ensOnly" is always false.
[[nodiscard]] RpcResponse createCommunity(const std::string& name, const std::string& description,
                                          const std::string& introMessage,
                                          const std::string& outroMessage, std::int64_t access,
                                          const std::string& color, const std::string& tagsJson,
                                          const std::string& imagePath, const ImageCrop& crop,
                                          bool historyArchiveSupportEnabled,
                                          bool pinMessageAllMembersEnabled,
                                          const std::string& bannerJson);
[[nodiscard]] RpcResponse editCommunity(
    const std::string& communityId, const std::string& name, const std::string& description,
    const std::string& introMessage, const std::string& outroMessage, std::int64_t access,
    const std::string& color, const std::string& tagsJson, const std::string& imagePath,
    const ImageCrop& crop, const std::string& bannerJson, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled);
// No banner; "from" and "filesToImport" close the object.
[[nodiscard]] RpcResponse requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tagsJson, const std::string& imagePath, const ImageCrop& crop,
    bool historyArchiveSupportEnabled, bool pinMessageAllMembersEnabled,
    const std::vector<std::string>& filesToImport, std::int64_t fromTimestamp);

[[nodiscard]] RpcResponse importCommunity(const std::string& communityKey);
[[nodiscard]] RpcResponse exportCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse requestExtractDiscordChannelsAndCategories(
    const std::vector<std::string>& filesToImport);
[[nodiscard]] RpcResponse requestCancelDiscordCommunityImport(const std::string& communityId);
[[nodiscard]] RpcResponse spectateCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse leaveCommunity(const std::string& communityId);
[[nodiscard]] RpcResponse setCommunityMuted(const std::string& communityId, bool muted);
// "zuvoext_shareCommunity" [{"communityId", "users", "inviteMessage"}].
[[nodiscard]] RpcResponse shareCommunityToUsers(const std::string& communityId,
                                                const std::vector<std::string>& pubKeys,
                                                const std::string& inviteMessage);
[[nodiscard]] RpcResponse requestCommunityInfo(const std::string& communityId);
[[nodiscard]] RpcResponse getCuratedCommunities();
[[nodiscard]] RpcResponse getCommunityTags();
[[nodiscard]] RpcResponse getAllCommunities();
[[nodiscard]] RpcResponse getCommunitiesSettings();
[[nodiscard]] RpcResponse slowdownArchivesImport();
[[nodiscard]] RpcResponse speedupArchivesImport();

}  // namespace velkor::backend::communities
