#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "codecs/chat/category.h"
#include "codecs/chat/channel_group_dto.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/chat/community_images.h"
#include "codecs/chat/permission.h"
#include "codecs/community/check_all_channels_permissions_response_dto.h"
#include "codecs/community/community_admin_settings_dto.h"
#include "codecs/community/community_membership_request_dto.h"
#include "codecs/community/community_settings_dto.h"
#include "codecs/community/community_token_permission_dto.h"
#include "codecs/community/community_tokens_metadata_dto.h"

namespace velkor::community {

using MemberRole = chat::MemberRole;

// One community as the application knows it. A plain value kept by the
// community service; the fields marked "kept by the service" are not read
// from JSON and stay empty in a freshly read record.
struct CommunityDto {
  std::string id;
  MemberRole memberRole = MemberRole::None;
  bool verified = false;
  bool joined = false;
  bool spectated = false;
  std::int64_t requestedAccessAt = 0;
  std::string name;
  std::string description;
  std::string introMessage;
  std::string outroMessage;
  std::vector<chat::ChatDto> chats;  // community chats: ids start with `id`
  std::vector<chat::Category> categories;
  chat::CommunityImages images;
  chat::Permission permissions;
  std::vector<chat::ChatMember> members;
  bool canRequestAccess = false;
  bool canManageUsers = false;
  bool canJoin = false;
  std::string color;
  std::string tags = "[]";  // the backend's tags as compact JSON text
  std::int64_t requestedToJoinAt = 0;
  bool isMember = false;
  bool muted = false;
  bool listedInDirectory = false;                                    // set by the directory reader
  bool featuredInDirectory = false;                                  // set by the directory reader
  std::vector<CommunityMembershipRequestDto> pendingRequestsToJoin;  // kept by the service
  CommunitySettingsDto settings;                                     // kept by the service
  CommunityAdminSettingsDto adminSettings;
  std::vector<std::string> bannedMembersIds;
  std::vector<CommunityMembershipRequestDto> declinedRequestsToJoin;  // kept by the service
  bool encrypted = false;
  std::vector<CommunityMembershipRequestDto> canceledRequestsToJoin;  // kept by the service
  std::unordered_map<std::string, CommunityTokenPermissionDto> tokenPermissions;  // by id
  std::vector<CommunityTokensMetadataDto> communityTokensMetadata;
  CheckAllChannelsPermissionsResponseDto channelPermissions;  // kept by the service
  std::int64_t activeMembersCount = 0;

  friend bool operator==(const CommunityDto&, const CommunityDto&) = default;
};

// Reads one community. Members count as joined when the user is a member or
// the community has no token permissions. Throws for a "memberRole" or a
// permission "type" outside 0..4 (std::out_of_range), a "chats" or
// "categories" that is not an object or a "token_criteria" that is not an
// array (codecs::JsonKindError), and a "contract_addresses" the token
// readers refuse.
[[nodiscard]] CommunityDto toCommunityDto(const nlohmann::ordered_json& value);

// Each element of a reply's "result" array; a "result" that is no array
// gives none. A community that cannot be read is logged and left out.
// Throws codecs::JsonKeyError when the reply is no object or lacks "result".
[[nodiscard]] std::vector<CommunityDto> parseCommunities(const nlohmann::ordered_json& response);

// The directory of curated communities (the "result" of its backend call):
// the described communities first, then one bare record per unknown id, all
// listed in the directory; those whose id is among the featured ones are
// featured. Throws codecs::JsonKeyError when one of "communities",
// "unknownCommunities" and "contractFeaturedCommunities" is missing.
[[nodiscard]] std::vector<CommunityDto> parseCuratedCommunities(
    const nlohmann::ordered_json& curated);

// Whether the directory knows the community's description.
[[nodiscard]] bool isAvailable(const CommunityDto& community);

// The chat service's channel group of the community; every member joined,
// unread counts left to the chat service.
[[nodiscard]] chat::ChannelGroupDto toChannelGroupDto(const CommunityDto& community);

}  // namespace velkor::community
