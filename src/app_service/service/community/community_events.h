/*
 * Declares the typed events through which the community service tells the rest of the application
 * what changed, and the records they carry. An event constant ties a name to one record type, so
 * emitter and listener agree on the payload at compile time. The service fills a record, wraps it
 * in a shared pointer and emits it with the constant; events typed NoPayload are emitted alone.
 * Several events share a record, and then the event itself, not a field, tells the listener what
 * happened.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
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

// The event constants name these types as template arguments ahead of their definitions. A new
// record needs a declaration here if its event stands above the struct.
struct CheckAllChannelsPermissionsResponseArgs;
struct CheckChannelPermissionsResponseArgs;
struct CheckPermissionsToJoinResponseArgs;
struct CommunitiesArgs;
struct CommunityArgs;
struct CommunityCategoryArgs;
struct CommunityCategoryMuteArgs;
struct CommunityCategoryOrderArgs;
struct CommunityChannelArgs;
struct CommunityChatArgs;
struct CommunityChatIdArgs;
struct CommunityChatOrderArgs;
struct CommunityIdArgs;
struct CommunityMemberArgs;
struct CommunityMembersArgs;
struct CommunityMutedArgs;
struct CommunityRequestArgs;
struct CommunityTokenMetadataArgs;
struct CommunityTokenPermissionArgs;
struct CommunityTokenPermissionRemovedArgs;
struct DiscordCategoriesAndChannelsArgs;
struct DiscordImportProgressArgs;

// The service emits this as the last step of the first load, once communities, settings and the
// user's own requests are stored, so a listener can read them all. A load that fails emits nothing
// here.
inline constexpr core::Event<core::NoPayload> kEventCommunityDataLoaded{"communityDataLoaded"};
inline constexpr core::Event<CommunityArgs> kEventCommunityAdded{"communityAdded"};
inline constexpr core::Event<CommunityArgs> kEventCommunityJoined{"communityJoined"};
inline constexpr core::Event<CommunityArgs> kEventCommunityKicked{"communityKicked"};
// Carries a list, unlike the single-community events around it, so a listener has to walk all
// entries.
inline constexpr core::Event<CommunitiesArgs> kEventCommunityUpdated{"communityUpdated"};
// Also emitted when a pending join request is added or taken back, since the request lists are
// part of the community record.
inline constexpr core::Event<CommunityArgs> kEventCommunityEdited{"communityEdited"};
inline constexpr core::Event<CommunityArgs> kEventCommunityCreated{"communityCreated"};
inline constexpr core::Event<CommunityArgs> kEventCommunitySpectated{"communitySpectated"};
// The community's id and the failure in words ("error").
inline constexpr core::Event<CommunityArgs> kEventCommunitySpectateFailed{
    "communitySpectateFailed"};
inline constexpr core::Event<CommunityIdArgs> kEventCommunityLeft{"communityLeft"};
inline constexpr core::Event<CommunityArgs> kEventCommunityImported{"communityImported"};
// Emitted for every community-found signal the service handles, whether or not the community was
// already in its table.
inline constexpr core::Event<CommunityArgs> kEventCommunityDataImported{"communityDataImported"};
inline constexpr core::Event<CommunityArgs> kEventCommunityLoadDataFailed{
    "communityLoadDataFailed"};
inline constexpr core::Event<core::NoPayload> kEventCommunityInfoAlreadyRequested{
    "communityInfoAlreadyRequested"};
// Follows communityDataImported for the same community, and only if the stored entry was listed in
// the directory and the new record counts as available.
inline constexpr core::Event<CommunityArgs> kEventCuratedCommunityFound{"curatedCommunityFound"};
inline constexpr core::Event<core::NoPayload> kEventCuratedCommunitiesLoading{
    "curatedCommunitiesLoading"};
inline constexpr core::Event<CommunitiesArgs> kEventCuratedCommunitiesLoaded{
    "curatedCommunitiesLoaded"};
// Has no payload, so a listener learns that loading failed but not why.
inline constexpr core::Event<core::NoPayload> kEventCuratedCommunitiesLoadingFailed{
    "curatedCommunitiesLoadingFailed"};
inline constexpr core::Event<CommunityMutedArgs> kEventCommunityMuted{"communityMuted"};
inline constexpr core::Event<CommunityCategoryMuteArgs> kEventCategoryMuted{"categoryMuted"};
inline constexpr core::Event<CommunityCategoryMuteArgs> kEventCategoryUnmuted{"categoryUnmuted"};
inline constexpr core::Event<CommunityRequestArgs> kEventCommunityMyRequestAdded{
    "communityMyRequestAdded"};
// The user's request to join did not go out: the community's id and why
// ("error").
inline constexpr core::Event<CommunityArgs> kEventCommunityRequestToJoinFailed{
    "communityRequestToJoinFailed"};
inline constexpr core::Event<core::NoPayload> kEventRequestToJoinCommunityCanceled{
    "requestToJoinCommunityCanceled"};
// handleMembershipRequest emits this after communityEdited, when the stored community already
// lists the request as pending.
inline constexpr core::Event<CommunityRequestArgs> kEventNewRequestToJoinCommunity{
    "newRequestToJoinCommunity"};
inline constexpr core::Event<CommunityMemberArgs> kEventAcceptRequestToJoinLoading{
    "acceptRequestToJoinLoading"};
inline constexpr core::Event<CommunityMemberArgs> kEventCommunityMemberApproved{
    "communityMemberApproved"};
inline constexpr core::Event<CommunityMemberArgs> kEventAcceptRequestToJoinFailed{
    "acceptRequestToJoinFailed"};
// CommunityMemberArgs has no error text, so a missing permission is told apart from other failures
// by having its own event.
inline constexpr core::Event<CommunityMemberArgs> kEventAcceptRequestToJoinFailedNoPermission{
    "acceptRequestToJoinFailedNoPermission"};
inline constexpr core::Event<CommunityMemberArgs> kEventCommunityMemberRemoved{
    "communityMemberRemoved"};
inline constexpr core::Event<CommunityMembersArgs> kEventCommunityMembersChanged{
    "communityMembersChanged"};
inline constexpr core::Event<CommunityChatArgs> kEventCommunityChannelCreated{
    "communityChannelCreated"};
inline constexpr core::Event<CommunityChatArgs> kEventCommunityChannelEdited{
    "communityChannelEdited"};
// Carries ids instead of the ChatDto that the created and edited events carry, so a listener that
// needs more about the channel must have kept it.
inline constexpr core::Event<CommunityChatIdArgs> kEventCommunityChannelDeleted{
    "communityChannelDeleted"};
inline constexpr core::Event<CommunityChannelArgs> kEventCommunityChannelReordered{
    "communityChannelReordered"};
inline constexpr core::Event<CommunityChannelArgs> kEventCommunityChannelCategoryChanged{
    "communityChannelCategoryChanged"};
// Carries a list of chats, where communityChannelReordered carries a single one.
inline constexpr core::Event<CommunityChatOrderArgs> kEventCommunityChannelsReordered{
    "communityChannelsReordered"};
// Before and after the category and channel events of one reconciled
// update: a listener may hold back what each of those events would redo
// (badges, the active chat) and do it once at the end.
inline constexpr core::Event<CommunityIdArgs> kEventCommunityChannelsChanging{
    "communityChannelsChanging"};
inline constexpr core::Event<CommunityIdArgs> kEventCommunityChannelsChanged{
    "communityChannelsChanged"};
inline constexpr core::Event<CommunityCategoryArgs> kEventCommunityCategoryCreated{
    "communityCategoryCreated"};
inline constexpr core::Event<CommunityCategoryArgs> kEventCommunityCategoryEdited{
    "communityCategoryEdited"};
inline constexpr core::Event<CommunityCategoryArgs> kEventCommunityCategoryNameEdited{
    "communityCategoryNameEdited"};
inline constexpr core::Event<CommunityCategoryOrderArgs> kEventCommunityCategoryReordered{
    "communityCategoryReordered"};
inline constexpr core::Event<CommunityCategoryArgs> kEventCommunityCategoryDeleted{
    "communityCategoryDeleted"};
inline constexpr core::Event<CommunityTokenPermissionArgs> kEventCommunityTokenPermissionCreated{
    "communityTokenPermissionCreated"};
inline constexpr core::Event<CommunityTokenPermissionArgs> kEventCommunityTokenPermissionUpdated{
    "communityTokenPermissionUpdated"};
// Success of a deletion has a record of its own with just the two ids, while a failed deletion
// shares CommunityTokenPermissionArgs with the create and update events.
inline constexpr core::Event<CommunityTokenPermissionRemovedArgs>
    kEventCommunityTokenPermissionDeleted{"communityTokenPermissionDeleted"};
inline constexpr core::Event<CommunityTokenPermissionArgs>
    kEventCommunityTokenPermissionCreationFailed{"communityTokenPermissionCreationFailed"};
inline constexpr core::Event<CommunityTokenPermissionArgs>
    kEventCommunityTokenPermissionUpdateFailed{"communityTokenPermissionUpdateFailed"};
inline constexpr core::Event<CommunityTokenPermissionArgs>
    kEventCommunityTokenPermissionDeletionFailed{"communityTokenPermissionDeletionFailed"};
inline constexpr core::Event<CommunityTokenMetadataArgs> kEventCommunityTokenMetadataAdded{
    "communityTokenMetadataAdded"};
inline constexpr core::Event<CheckPermissionsToJoinResponseArgs>
    kEventCheckPermissionsToJoinResponse{"checkPermissionsToJoinResponse"};
inline constexpr core::Event<CheckChannelPermissionsResponseArgs>
    kEventCheckChannelPermissionsResponse{"checkChannelPermissionsResponse"};
inline constexpr core::Event<CheckAllChannelsPermissionsResponseArgs>
    kEventCheckAllChannelsPermissionsResponse{"checkAllChannelsPermissionsResponse"};
inline constexpr core::Event<DiscordCategoriesAndChannelsArgs>
    kEventDiscordCategoriesAndChannelsExtracted{"discordCategoriesAndChannelsExtracted"};
// Emitted once for each progress signal from the backend, so listeners should expect it many times
// during one import.
inline constexpr core::Event<DiscordImportProgressArgs> kEventDiscordCommunityImportProgress{
    "discordCommunityImportProgress"};
inline constexpr core::Event<CommunityIdArgs> kEventDiscordCommunityImportFinished{
    "discordCommunityImportFinished"};
// Emitted once per community until its download finishes: further import signals for a community
// already being tracked are swallowed.
inline constexpr core::Event<CommunityIdArgs> kEventCommunityHistoryArchivesDownloadStarted{
    "communityHistoryArchivesDownloadStarted"};
// Emitted when the last tracked community finishes, with that community's id. If A and B are both
// downloading and A ends first, nothing is sent for A; when B ends, the event carries B.
inline constexpr core::Event<CommunityIdArgs> kEventCommunityHistoryArchivesDownloadFinished{
    "communityHistoryArchivesDownloadFinished"};

// Shared by success and failure events. In the two failure events described above, the listener
// should rely on the community's id and error, not on the rest of the record.
struct CommunityArgs : core::Args {
  CommunityDto community;
  // Empty unless the emitter sets it, as the service's signal handlers do not.
  std::string error;
  // Stays false unless an emitter sets it; the events for found and edited communities leave it
  // so.
  bool fromUserAction = false;
};

struct CommunitiesArgs : core::Args {
  std::vector<CommunityDto> communities;
};

// For events where the id is enough and a listener looks up the community itself if it needs more.
struct CommunityIdArgs : core::Args {
  std::string communityId;
};

struct CommunityRequestArgs : core::Args {
  CommunityMembershipRequestDto communityRequest;
};

// Serves the whole course of accepting a request: loading, approved, failed and failed for lack of
// permission, and also the removal of a member. requestId lets a listener find the request that a
// result belongs to.
struct CommunityMemberArgs : core::Args {
  std::string communityId;
  std::string pubKey;
  std::string requestId;
};

struct CommunityMembersArgs : core::Args {
  std::string communityId;
  std::vector<chat::ChatMember> members;
};

// Has no community id beside the chat, unlike CommunityChannelArgs.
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

// chats travels with the category so that a listener can update both from one event.
struct CommunityCategoryArgs : core::Args {
  std::string communityId;
  chat::Category category;
  std::vector<chat::ChatDto> chats;
};

// Names the category by id and gives its position, where the created, edited and deleted events
// carry the whole Category.
struct CommunityCategoryOrderArgs : core::Args {
  std::string communityId;
  std::string categoryId;
  std::int64_t position = 0;
};

// The same record serves categoryMuted and categoryUnmuted, so a handler connected to both cannot
// tell them apart by the payload.
struct CommunityCategoryMuteArgs : core::Args {
  std::string communityId;
  std::string categoryId;
};

// There is one event for both directions here, so the flag says which: true for muted, false for
// unmuted.
struct CommunityMutedArgs : core::Args {
  std::string communityId;
  bool muted = false;
};

// error is for the three failure events; it stays empty by default, so the created and updated
// events need not set it.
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

// The check runs on a worker and its answer comes later, so the id is needed to match the result
// to the community that was asked about.
struct CheckPermissionsToJoinResponseArgs : core::Args {
  std::string communityId;
  CheckPermissionsToJoinResponseDto checkPermissionsToJoinResponse;
};

// chatId is needed beside communityId because checks for several channels of one community may be
// under way together.
struct CheckChannelPermissionsResponseArgs : core::Args {
  std::string communityId;
  std::string chatId;
  CheckChannelPermissionsResponseDto checkChannelPermissionsResponse;
};

struct CheckAllChannelsPermissionsResponseArgs : core::Args {
  std::string communityId;
  CheckAllChannelsPermissionsResponseDto checkAllChannelsPermissionsResponse;
};

// Filled field by field from the backend's signal; a field added here must also be copied in
// CommunityService::doConnect, or it keeps its default.
struct DiscordCategoriesAndChannelsArgs : core::Args {
  std::vector<DiscordCategoryDto> categories;
  std::vector<DiscordChannelDto> channels;
  std::int64_t oldestMessageTimestamp = 0;
  std::unordered_map<std::string, DiscordImportError> errors;
  // Taken from the signal as it stands, not computed from the size of errors.
  std::int64_t errorsCount = 0;
  std::string guildName;
  std::string guildIcon;  // a file:// URL, or ""
  // The community this profile made of that server last, while it is here.
  std::string guildCommunityId;
  std::string guildCommunityName;
};

// A snapshot of a running import. The values come straight from the signal and replace those of
// the event before; they are not increments.
struct DiscordImportProgressArgs : core::Args {
  std::string communityId;
  // The thumbnail alone, out of the images the signal holds.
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
