#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/eventemitter/handler_id.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/community/community_events.h"
#include "app_service/service/community_tokens/dto/community_token_dto.h"
#include "codecs/community/community_dto.h"
#include "codecs/community/community_membership_request_dto.h"
#include "codecs/community/community_settings_dto.h"
#include "codecs/community/token_criteria_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat {
class ChatService;
}
namespace velkor::activity_center {
class ActivityCenterService;
}
namespace velkor::message {
class MessageService;
}
namespace velkor::core {
struct MessageSignal;
struct CommunitySignal;
}  // namespace velkor::core

namespace velkor::community {

enum class SortOrder { Ascending, Descending };

// The one owner of the application's knowledge of communities: keeps every
// community the backend reported, the user's own requests to join and the
// community tags; carries out the community operations against the backend,
// mirrors community channels into the chat service and announces every
// change on the event bus (community_events.h). The bridged object exists
// only so task answers reach its slots; it is never given to QML. Created by
// the app controller; GUI thread only. No operation lets an exception out.
class CommunityService : public qml::Bridged<CommunityService> {
 public:
  CommunityService(core::EventEmitter& events, core::ThreadPool& threadpool,
                   chat::ChatService& chatService,
                   activity_center::ActivityCenterService& activityCenterService,
                   message::MessageService& messageService);
  ~CommunityService() override;
  CommunityService(const CommunityService&) = delete;
  CommunityService& operator=(const CommunityService&) = delete;

  [[nodiscard]] static std::shared_ptr<CommunityService> newService(
      core::EventEmitter& events, core::ThreadPool& threadpool, chat::ChatService& chatService,
      activity_center::ActivityCenterService& activityCenterService,
      message::MessageService& messageService);
  [[nodiscard]] static const qml::BridgedType<CommunityService>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "community-service"; }

  // Subscribes the seven signal handlers and starts the load. Once, after login.
  void init();
  // The service stays usable until it is destroyed, which is when its
  // handlers go.
  void dispose() noexcept {}
  [[nodiscard]] bool isInitialised() const { return !subscriptions_.empty(); }

  // ---- loading and signals ----
  void asyncCommunitiesDataLoaded(const std::string& response);

  // ---- reconciliation ----
  void handleCommunityUpdates(const std::vector<CommunityDto>& communities,
                              const std::vector<chat::ChatDto>& updatedChats,
                              const std::vector<std::string>& removedChats);
  void handleCommunitiesSettingsUpdates(const std::vector<CommunitySettingsDto>& settings);
  void checkForCategoryPropertyUpdates(const CommunityDto& community, const CommunityDto& previous);
  static void updateMissingFields(chat::ChatDto& chat, const chat::ChatDto& channel);
  // Stores a newer version of a stored community; throws std::out_of_range
  // for an unknown id.
  void saveUpdatedCommunity(CommunityDto community);

  // ---- queries (copies) ----
  [[nodiscard]] CommunityDto getCommunityById(const std::string& communityId) const;
  [[nodiscard]] std::vector<CommunityDto> getAllCommunities() const;
  [[nodiscard]] std::vector<std::string> getCommunityIds() const;
  [[nodiscard]] std::string getCommunityTags() const { return communityTags_; }
  [[nodiscard]] bool isUserSpectatingCommunity(const std::string& communityId) const;
  [[nodiscard]] bool isUserMemberOfCommunity(const std::string& communityId) const;
  [[nodiscard]] bool userCanJoin(const std::string& communityId) const;
  [[nodiscard]] std::vector<chat::ChatDto> getAllChats(
      const std::string& communityId, SortOrder order = SortOrder::Ascending) const;
  [[nodiscard]] std::vector<chat::ChatDto> getChats(const std::string& communityId,
                                                    const std::string& categoryId,
                                                    SortOrder order = SortOrder::Ascending) const;
  [[nodiscard]] chat::Category getCategoryById(const std::string& communityId,
                                               const std::string& categoryId) const;
  // Whether the stored community lists the channel; none when the community
  // is not stored (no copy, nothing logged).
  [[nodiscard]] std::optional<bool> listsChannel(const std::string& communityId,
                                                 const std::string& chatId) const;
  [[nodiscard]] std::vector<chat::ChatDto> getChatsInCategory(const CommunityDto& community,
                                                              const std::string& categoryId) const;

  // ---- requests to join ----
  void asyncRequestToJoinCommunity(const std::string& communityId, const std::string& ensName,
                                   const std::string& password);
  void onAsyncRequestToJoinCommunityDone(const std::string& communityIdAndRpcResponse);
  bool processRequestsToJoinCommunity(const nlohmann::ordered_json& result);
  void cancelRequestToJoinCommunity(const std::string& communityId);
  [[nodiscard]] bool isCommunityRequestPending(const std::string& communityId) const;
  void asyncAcceptRequestToJoinCommunity(const std::string& communityId,
                                         const std::string& requestId);
  void onAsyncAcceptRequestToJoinCommunityDone(const std::string& response);
  void declineRequestToJoinCommunity(const std::string& communityId, const std::string& requestId);
  void moveRequestToDeclined(const std::string& communityId, const std::string& requestId);
  [[nodiscard]] int getPendingRequestIndex(const std::string& communityId,
                                           const std::string& requestId) const;
  [[nodiscard]] int getDeclinedRequestIndex(const std::string& communityId,
                                            const std::string& requestId) const;
  [[nodiscard]] std::string getUserPubKeyFromPendingRequest(const std::string& communityId,
                                                            const std::string& requestId) const;
  std::string removeMembershipRequestFromCommunityAndGetMemberPubkey(
      const std::string& communityId, const std::string& requestId,
      const CommunityDto& updatedCommunity);
  [[nodiscard]] std::vector<CommunityMembershipRequestDto> pendingRequestsToJoinForCommunity(
      const std::string& communityId) const;
  [[nodiscard]] std::vector<CommunityMembershipRequestDto> declinedRequestsToJoinForCommunity(
      const std::string& communityId) const;
  [[nodiscard]] std::vector<CommunityMembershipRequestDto> canceledRequestsToJoinForCommunity(
      const std::string& communityId) const;
  [[nodiscard]] const std::vector<CommunityMembershipRequestDto>& myCommunityRequests() const {
    return myCommunityRequests_;
  }

  // ---- moderation ----
  void removeUserFromCommunity(const std::string& communityId, const std::string& pubKey);
  void banUserFromCommunity(const std::string& communityId, const std::string& pubKey);
  void unbanUserFromCommunity(const std::string& communityId, const std::string& pubKey);

  // ---- channels, categories and their order ----
  void createCommunityChannel(const std::string& communityId, const std::string& name,
                              const std::string& description, const std::string& emoji,
                              const std::string& color, const std::string& categoryId);
  void editCommunityChannel(const std::string& communityId, const std::string& channelId,
                            const std::string& name, const std::string& description,
                            const std::string& emoji, const std::string& color,
                            const std::string& categoryId, std::int64_t position);
  void deleteCommunityChat(const std::string& communityId, const std::string& chatId);
  void createCommunityCategory(const std::string& communityId, const std::string& name,
                               const std::vector<std::string>& channels);
  void editCommunityCategory(const std::string& communityId, const std::string& categoryId,
                             const std::string& name, const std::vector<std::string>& channels);
  void deleteCommunityCategory(const std::string& communityId, const std::string& categoryId);
  void reorderCommunityCategories(const std::string& communityId, const std::string& categoryId,
                                  std::int64_t position);
  void reorderCommunityChat(const std::string& communityId, const std::string& categoryId,
                            const std::string& chatId, std::int64_t position);

  // ---- token permissions ----
  void createOrEditCommunityTokenPermission(const std::string& communityId,
                                            const CommunityTokenPermissionDto& tokenPermission);
  void deleteCommunityTokenPermission(const std::string& communityId,
                                      const std::string& permissionId);
  [[nodiscard]] community_tokens::CommunityTokenDto getCommunityTokenBySymbol(
      const std::string& communityId, const std::string& symbol) const;
  [[nodiscard]] bool checkChatHasPermissions(const std::string& communityId,
                                             const std::string& chatId) const;

  // ---- permission checks (answers come as events) ----
  void asyncCheckPermissionsToJoin(const std::string& communityId);
  void asyncCheckAllChannelsPermissions(const std::string& communityId);
  void asyncCheckChannelPermissions(const std::string& communityId, const std::string& chatId);
  // From the cached channel answer; a chat without one is not locked.
  [[nodiscard]] bool checkChatIsLocked(const std::string& communityId,
                                       const std::string& chatId) const;
  void onAsyncCheckPermissionsToJoinDone(const std::string& rpcResponse);
  void onAsyncCheckChannelPermissionsDone(const std::string& rpcResponse);
  void onAsyncCheckAllChannelsPermissionsDone(const std::string& rpcResponse);

  // ---- creating, editing, spectating and leaving ----
  // `tags` is JSON text; the banner (and, in edit, the logo) is JSON text
  // {"imagePath", "cropRect": {"x", "y", "width", "height"}}.
  void createCommunity(const std::string& name, const std::string& description,
                       const std::string& introMessage, const std::string& outroMessage,
                       std::int64_t access, const std::string& color, const std::string& tags,
                       const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
                       std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
                       bool pinMessageAllMembersEnabled, const std::string& bannerJson);
  void editCommunity(const std::string& communityId, const std::string& name,
                     const std::string& description, const std::string& introMessage,
                     const std::string& outroMessage, std::int64_t access, const std::string& color,
                     const std::string& tags, const std::string& logoJson,
                     const std::string& bannerJson, bool historyArchiveSupportEnabled,
                     bool pinMessageAllMembersEnabled);
  // Starts the spectate off the GUI thread: the answer comes as
  // "communitySpectated", a failure as "communitySpectateFailed" in words.
  // Empty unless the start itself failed (then that failure's text).
  std::string spectateCommunity(const std::string& communityId);
  void onAsyncSpectateCommunityDone(const std::string& answerText);
  void leaveCommunity(const std::string& communityId);

  // ---- import, export and invitations ----
  void importCommunity(const std::string& communityKey);
  // The key text; empty when there is none or the call fails.
  [[nodiscard]] std::string exportCommunity(const std::string& communityId);
  // `pubKeysJson` is a JSON array of public keys. Empty on success, else the
  // error text.
  std::string inviteUsersToCommunityById(const std::string& communityId,
                                         const std::string& pubKeysJson,
                                         const std::string& inviteMessage);

  // ---- directory ----
  void asyncLoadCuratedCommunities();
  void onAsyncLoadCuratedCommunitiesDone(const std::string& response);
  [[nodiscard]] std::unordered_map<std::string, CommunityDto> getFilteredCuratedCommunities() const;
  [[nodiscard]] std::vector<CommunityDto> getCuratedCommunities() const;

  // ---- information requests ----
  void requestCommunityInfo(const std::string& communityId, bool importing);
  void asyncCommunityInfoLoaded(const std::string& communityIdAndRpcResponse);

  // ---- Discord import (answers come as backend signals) ----
  // Reads the files on the pool; the answer comes as
  // "discordCategoriesAndChannelsExtracted" (a failure too, each file then
  // holding the failure).
  void requestExtractDiscordChannelsAndCategories(const std::vector<std::string>& filesToImport);
  void onAsyncExtractDiscordDone(const std::string& answerText);
  void requestImportDiscordCommunity(
      const std::string& name, const std::string& description, const std::string& introMessage,
      const std::string& outroMessage, std::int64_t access, const std::string& color,
      const std::string& tags, const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
      std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
      bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
      std::int64_t fromTimestamp);
  void requestCancelDiscordCommunityImport(const std::string& communityId);

  // ---- muting ----
  void setCommunityMuted(const std::string& communityId, bool muted);
  // `interval` is the screens' mute-duration code, passed on unread.
  void muteCategory(const std::string& communityId, const std::string& categoryId,
                    std::int64_t interval);
  void unmuteCategory(const std::string& communityId, const std::string& categoryId);

  // ---- history archives ----
  void slowdownArchivesImport();
  void speedupArchivesImport();

 private:
  void doConnect();
  void handleCommunityFound(const CommunityDto& community);
  void handleMessagesNew(const core::MessageSignal& signal);
  void handleMembershipRequest(const CommunityMembershipRequestDto& request);
  void reconcileCommunity(const CommunityDto& community,
                          const std::vector<chat::ChatDto>& updatedChats,
                          const std::vector<std::string>& removedChats);
  void reconcileCategories(const CommunityDto& community, const CommunityDto& previous,
                           CommunityDto& stored);
  void reconcileChannels(const CommunityDto& community, const CommunityDto& previous,
                         const std::vector<chat::ChatDto>& updatedChats,
                         const std::vector<std::string>& removedChats);
  void reconcileTokenPermissions(const CommunityDto& community, const CommunityDto& previous,
                                 CommunityDto& stored);
  // Puts a newly read record of a stored community in place of the stored
  // one, keeping what the service holds of it (see the definition).
  void replaceStoredCommunity(const std::string& communityId, CommunityDto community);
  // Ends an information request that brought no community: frees its id
  // and says why.
  void announceCommunityInfoFailed(const std::string& requestedId, const std::string& error);
  // Logs a spectate that failed and tells it in words; the text told.
  std::string announceSpectateFailed(const std::string& communityId, const std::string& why);
  // Stores and announces a spectated community, its channels added.
  void takeSpectatedCommunity(const std::string& communityId, const nlohmann::ordered_json& result,
                              const nlohmann::ordered_json& channelGroups);
  static void keepServiceFields(const CommunityDto& previous, CommunityDto& community);
  // Applies a category reply's "chatsModified"; the moved chats as handed to
  // the chat service.
  std::vector<chat::ChatDto> applyMovedChannels(const std::string& communityId,
                                                const nlohmann::ordered_json& chatsModified,
                                                bool skipUncategorised);
  CommunityDto& stored(const std::string& communityId);
  [[nodiscard]] const CommunityDto& stored(const std::string& communityId) const;
  void emitCommunityEdited(const CommunityDto& community);

  core::ThreadPool& threadpool_;
  core::EventEmitter& events_;
  chat::ChatService& chatService_;
  activity_center::ActivityCenterService& activityCenterService_;
  message::MessageService& messageService_;
  std::string communityTags_;
  std::unordered_map<std::string, CommunityDto> communities_;
  std::vector<CommunityMembershipRequestDto> myCommunityRequests_;
  std::unordered_set<std::string> historyArchiveDownloadTaskCommunityIds_;
  std::unordered_set<std::string> requestedCommunityIds_;
  // Communities whose spectate is under way: a second ask meanwhile adds
  // nothing.
  std::unordered_set<std::string> spectatesInFlight_;
  // The requester's key of each accept in flight, by request id: the accept
  // answer still knows whom it approved when the request has meanwhile left
  // the pending list.
  std::unordered_map<std::string, std::string> acceptRequesterKeys_;
  // One id per handler, each dropped at teardown.
  std::vector<core::HandlerId> subscriptions_;
};

// ---- list helpers ----
[[nodiscard]] int findIndexById(const std::string& id, const std::vector<chat::Category>& list);
[[nodiscard]] int findIndexById(const std::string& id, const std::vector<chat::ChatDto>& list);
[[nodiscard]] int findIndexBySymbol(const std::string& symbol,
                                    const std::vector<CommunityTokensMetadataDto>& list);
[[nodiscard]] int findIndexBySymbol(const std::string& symbol,
                                    const std::vector<TokenCriteriaDto>& list);
[[nodiscard]] chat::ChatDto findChatById(const std::string& id,
                                         const std::vector<chat::ChatDto>& list);
[[nodiscard]] int sortAsc(const chat::ChatDto& a, const chat::ChatDto& b);
[[nodiscard]] int sortDesc(const chat::ChatDto& a, const chat::ChatDto& b);

}  // namespace velkor::community
