#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "codecs/chat/category.h"
#include "codecs/chat/chat_dto.h"
#include "codecs/chat/chat_member.h"
#include "codecs/community/check_all_channels_permissions_response_dto.h"
#include "codecs/community/check_channel_permissions_response_dto.h"
#include "codecs/community/check_permissions_to_join_response_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/community_membership_request_dto.h"
#include "codecs/community/community_token_permission_dto.h"
#include "codecs/community/community_tokens_metadata_dto.h"
#include "codecs/community/discord_category_dto.h"
#include "codecs/community/discord_channel_dto.h"
#include "codecs/community/discord_import_error.h"
#include "codecs/community/discord_import_task_progress.h"

// The events of the community service and their payloads. Each event always
// carries its own record type.
namespace velkor::community {

inline constexpr std::string_view kEventCommunityDataLoaded = "communityDataLoaded";
inline constexpr std::string_view kEventCommunityAdded = "communityAdded";
inline constexpr std::string_view kEventCommunityJoined = "communityJoined";
inline constexpr std::string_view kEventCommunityKicked = "communityKicked";
inline constexpr std::string_view kEventCommunityUpdated = "communityUpdated";
inline constexpr std::string_view kEventCommunityEdited = "communityEdited";
inline constexpr std::string_view kEventCommunityCreated = "communityCreated";
inline constexpr std::string_view kEventCommunitySpectated = "communitySpectated";
inline constexpr std::string_view kEventCommunityLeft = "communityLeft";
inline constexpr std::string_view kEventCommunityImported = "communityImported";
inline constexpr std::string_view kEventCommunityDataImported = "communityDataImported";
inline constexpr std::string_view kEventCommunityLoadDataFailed = "communityLoadDataFailed";
inline constexpr std::string_view kEventCommunityInfoAlreadyRequested =
    "communityInfoAlreadyRequested";
inline constexpr std::string_view kEventCuratedCommunityFound = "curatedCommunityFound";
inline constexpr std::string_view kEventCuratedCommunitiesLoading = "curatedCommunitiesLoading";
inline constexpr std::string_view kEventCuratedCommunitiesLoaded = "curatedCommunitiesLoaded";
inline constexpr std::string_view kEventCuratedCommunitiesLoadingFailed =
    "curatedCommunitiesLoadingFailed";
inline constexpr std::string_view kEventCommunityMuted = "communityMuted";
inline constexpr std::string_view kEventCategoryMuted = "categoryMuted";
inline constexpr std::string_view kEventCategoryUnmuted = "categoryUnmuted";
inline constexpr std::string_view kEventCommunityMyRequestAdded = "communityMyRequestAdded";
inline constexpr std::string_view kEventRequestToJoinCommunityCanceled =
    "requestToJoinCommunityCanceled";
inline constexpr std::string_view kEventNewRequestToJoinCommunity = "newRequestToJoinCommunity";
inline constexpr std::string_view kEventAcceptRequestToJoinLoading = "acceptRequestToJoinLoading";
inline constexpr std::string_view kEventCommunityMemberApproved = "communityMemberApproved";
inline constexpr std::string_view kEventAcceptRequestToJoinFailed = "acceptRequestToJoinFailed";
inline constexpr std::string_view kEventAcceptRequestToJoinFailedNoPermission =
    "acceptRequestToJoinFailedNoPermission";
inline constexpr std::string_view kEventCommunityMemberRemoved = "communityMemberRemoved";
inline constexpr std::string_view kEventCommunityMembersChanged = "communityMembersChanged";
inline constexpr std::string_view kEventCommunityChannelCreated = "communityChannelCreated";
inline constexpr std::string_view kEventCommunityChannelEdited = "communityChannelEdited";
inline constexpr std::string_view kEventCommunityChannelDeleted = "communityChannelDeleted";
inline constexpr std::string_view kEventCommunityChannelReordered = "communityChannelReordered";
inline constexpr std::string_view kEventCommunityChannelCategoryChanged =
    "communityChannelCategoryChanged";
inline constexpr std::string_view kEventCommunityChannelsReordered = "communityChannelsReordered";
inline constexpr std::string_view kEventCommunityCategoryCreated = "communityCategoryCreated";
inline constexpr std::string_view kEventCommunityCategoryEdited = "communityCategoryEdited";
inline constexpr std::string_view kEventCommunityCategoryNameEdited = "communityCategoryNameEdited";
inline constexpr std::string_view kEventCommunityCategoryReordered = "communityCategoryReordered";
inline constexpr std::string_view kEventCommunityCategoryDeleted = "communityCategoryDeleted";
inline constexpr std::string_view kEventCommunityTokenPermissionCreated =
    "communityTokenPermissionCreated";
inline constexpr std::string_view kEventCommunityTokenPermissionUpdated =
    "communityTokenPermissionUpdated";
inline constexpr std::string_view kEventCommunityTokenPermissionDeleted =
    "communityTokenPermissionDeleted";
inline constexpr std::string_view kEventCommunityTokenPermissionCreationFailed =
    "communityTokenPermissionCreationFailed";
inline constexpr std::string_view kEventCommunityTokenPermissionUpdateFailed =
    "communityTokenPermissionUpdateFailed";
inline constexpr std::string_view kEventCommunityTokenPermissionDeletionFailed =
    "communityTokenPermissionDeletionFailed";
inline constexpr std::string_view kEventCommunityTokenMetadataAdded = "communityTokenMetadataAdded";
inline constexpr std::string_view kEventCheckPermissionsToJoinResponse =
    "checkPermissionsToJoinResponse";
inline constexpr std::string_view kEventCheckChannelPermissionsResponse =
    "checkChannelPermissionsResponse";
inline constexpr std::string_view kEventCheckAllChannelsPermissionsResponse =
    "checkAllChannelsPermissionsResponse";
inline constexpr std::string_view kEventDiscordCategoriesAndChannelsExtracted =
    "discordCategoriesAndChannelsExtracted";
inline constexpr std::string_view kEventDiscordCommunityImportProgress =
    "discordCommunityImportProgress";
inline constexpr std::string_view kEventDiscordCommunityImportFinished =
    "discordCommunityImportFinished";
inline constexpr std::string_view kEventCommunityHistoryArchivesDownloadStarted =
    "communityHistoryArchivesDownloadStarted";
inline constexpr std::string_view kEventCommunityHistoryArchivesDownloadFinished =
    "communityHistoryArchivesDownloadFinished";

struct CommunityArgs : core::Args {
  CommunityDto community;
  std::string error;
  bool fromUserAction = false;
};

struct CommunitiesArgs : core::Args {
  std::vector<CommunityDto> communities;
};

struct CommunityIdArgs : core::Args {
  std::string communityId;
};

struct CommunityRequestArgs : core::Args {
  CommunityMembershipRequestDto communityRequest;
};

struct CommunityMemberArgs : core::Args {
  std::string communityId;
  std::string pubKey;
  std::string requestId;
};

struct CommunityMembersArgs : core::Args {
  std::string communityId;
  std::vector<chat::ChatMember> members;
};

struct CommunityChatArgs : core::Args {
  chat::ChatDto chat;
};

struct CommunityChatIdArgs : core::Args {
  std::string communityId;
  std::string chatId;
};

struct CommunityChannelArgs : core::Args {
  std::string communityId;
  chat::ChatDto chat;
};

struct CommunityChatOrderArgs : core::Args {
  std::string communityId;
  std::vector<chat::ChatDto> chats;
};

struct CommunityCategoryArgs : core::Args {
  std::string communityId;
  chat::Category category;
  std::vector<chat::ChatDto> chats;
};

struct CommunityCategoryOrderArgs : core::Args {
  std::string communityId;
  std::string categoryId;
  std::int64_t position = 0;
};

struct CommunityCategoryMuteArgs : core::Args {
  std::string communityId;
  std::string categoryId;
};

struct CommunityMutedArgs : core::Args {
  std::string communityId;
  bool muted = false;
};

struct CommunityTokenPermissionArgs : core::Args {
  std::string communityId;
  CommunityTokenPermissionDto tokenPermission;
  std::string error;
};

struct CommunityTokenPermissionRemovedArgs : core::Args {
  std::string communityId;
  std::string permissionId;
};

struct CommunityTokenMetadataArgs : core::Args {
  std::string communityId;
  CommunityTokensMetadataDto tokenMetadata;
};

struct CheckPermissionsToJoinResponseArgs : core::Args {
  std::string communityId;
  CheckPermissionsToJoinResponseDto checkPermissionsToJoinResponse;
};

struct CheckChannelPermissionsResponseArgs : core::Args {
  std::string communityId;
  std::string chatId;
  CheckChannelPermissionsResponseDto checkChannelPermissionsResponse;
};

struct CheckAllChannelsPermissionsResponseArgs : core::Args {
  std::string communityId;
  CheckAllChannelsPermissionsResponseDto checkAllChannelsPermissionsResponse;
};

struct DiscordCategoriesAndChannelsArgs : core::Args {
  std::vector<DiscordCategoryDto> categories;
  std::vector<DiscordChannelDto> channels;
  std::int64_t oldestMessageTimestamp = 0;
  std::unordered_map<std::string, DiscordImportError> errors;
  std::int64_t errorsCount = 0;
};

struct DiscordImportProgressArgs : core::Args {
  std::string communityId;
  std::string communityImage;
  std::string communityName;
  std::vector<DiscordImportTaskProgress> tasks;
  double progress = 0.0;
  std::int64_t errorsCount = 0;
  std::int64_t warningsCount = 0;
  bool stopped = false;
  std::int64_t totalChunksCount = 0;
  std::int64_t currentChunk = 0;
};

}  // namespace velkor::community
