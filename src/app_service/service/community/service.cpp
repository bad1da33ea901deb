/*
 * Keeps the communities in a table in memory and turns worker answers and backend signals into
 * changes of that table and into events. init subscribes to the signals and then starts the first
 * load on the thread pool, whose answer comes back as text to a slot registered in bridgedType.
 * Signal handlers either update the table and then emit, or copy a signal straight into an event
 * record. A record that replaces a stored one passes through keepServiceFields, so that data held
 * only here survives. The destructor drops the subscriptions again.
 */
#include "app_service/service/community/service.h"

#include <exception>
#include <stdexcept>

#include "app/core/signals/community_signals.h"
#include "app/core/signals/message_signal.h"
#include "app/core/signals/remote_signals/signal_type.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/community_tasks.h"
#include "app_service/service/community/community_log.h"
#include "backend/communities/community_membership.h"
#include "codecs/json_text_writer.h"

namespace velkor::community {

namespace {

// Sizes to reserve at the start, not limits: the containers grow past them as needed.
constexpr std::size_t kCommunityTableCapacity = 32;
constexpr std::size_t kIdSetCapacity = 64;

// Request states carried by "messages.new": a new pending request, and one
// the requester took back.
constexpr std::int64_t kRequestPending = 1;
constexpr std::int64_t kRequestCanceled = 4;

// Chooses the communities whose pending, declined and canceled join requests are fetched during
// the first load.
bool isOwnerOrAdmin(MemberRole role) {
  return role == MemberRole::Owner || role == MemberRole::Admin;
}

}  // namespace

// Describes the service to the QML bridge. The slot names are what a task argument carries in its
// slot field, so a task's answer reaches its handler only if the same constant is used in both
// places. A new task needs an entry here as well as its handler.
const qml::BridgedType<CommunityService>& CommunityService::bridgedType() {
  using B = qml::BridgedType<CommunityService>;
  // Built on the first call and shared by all later ones, so the returned reference stays valid.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot(std::string(kCommunitiesDataLoadedSlot),
               &CommunityService::asyncCommunitiesDataLoaded, {"response"}),
       B::slot(std::string(kCommunityInfoLoadedSlot), &CommunityService::asyncCommunityInfoLoaded,
               {"communityIdAndRpcResponse"}),
       B::slot(std::string(kCheckPermissionsToJoinSlot),
               &CommunityService::onAsyncCheckPermissionsToJoinDone, {"rpcResponse"}),
       B::slot(std::string(kCheckChannelPermissionsSlot),
               &CommunityService::onAsyncCheckChannelPermissionsDone, {"rpcResponse"}),
       B::slot(std::string(kCheckAllChannelsPermissionsSlot),
               &CommunityService::onAsyncCheckAllChannelsPermissionsDone, {"rpcResponse"}),
       B::slot(std::string(kSpectateCommunitySlot), &CommunityService::onAsyncSpectateCommunityDone,
               {"answerText"}),
       B::slot(std::string(kExtractDiscordSlot), &CommunityService::onAsyncExtractDiscordDone,
               {"answerText"}),
       B::slot(std::string(kRequestToJoinSlot),
               &CommunityService::onAsyncRequestToJoinCommunityDone, {"communityIdAndRpcResponse"}),
       B::slot(std::string(kAcceptRequestToJoinSlot),
               &CommunityService::onAsyncAcceptRequestToJoinCommunityDone, {"response"}),
       B::slot(std::string(kLoadCuratedCommunitiesSlot),
               &CommunityService::onAsyncLoadCuratedCommunitiesDone, {"response"}),
       B::slot("isCommunityRequestPending", &CommunityService::isCommunityRequestPending,
               {"communityId"})},
      {}};
  return type;
}

// Stores its collaborators and reserves space, nothing more: no signal is handled and no data is
// loaded until init runs.
CommunityService::CommunityService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                   chat::ChatService& chatService,
                                   activity_center::ActivityCenterService& activityCenterService,
                                   message::MessageService& messageService)
    : threadpool_(threadpool),
      events_(events),
      chatService_(chatService),
      activityCenterService_(activityCenterService),
      messageService_(messageService) {
  communities_.reserve(kCommunityTableCapacity);
  historyArchiveDownloadTaskCommunityIds_.reserve(kIdSetCapacity);
  requestedCommunityIds_.reserve(kIdSetCapacity);
}

CommunityService::~CommunityService() {
  // The handlers capture this, so one left connected would be called on a destroyed service.
  for (const auto& id : subscriptions_) events_.disconnect(id);
}

std::shared_ptr<CommunityService> CommunityService::newService(
    core::EventEmitter& events, core::ThreadPool& threadpool, chat::ChatService& chatService,
    activity_center::ActivityCenterService& activityCenterService,
    message::MessageService& messageService) {
  // The object is made through the bridge, because tasks find it as a receiver and call its slots
  // by name. The caller still has to call init.
  return qml::makeBridged<CommunityService>(events, threadpool, chatService, activityCenterService,
                                            messageService);
}

void CommunityService::init() {
  // Subscribing comes first so that signals arriving while the load is still running are handled
  // too.
  doConnect();
  try {
    AsyncLoadCommunitiesDataTaskArg arg;
    // The receiver and the slot name tell the worker where to deliver its answer; here that leads
    // to asyncCommunitiesDataLoaded.
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kCommunitiesDataLoadedSlot);
    threadpool_.start(std::move(arg), &asyncLoadCommunitiesDataTask);
  } catch (const std::exception& e) {
    kLog.error("Error requesting communities data", {{"msg", e.what()}});
  }
}

void CommunityService::doConnect() {
  // Makes a second call harmless: connecting again would run every handler twice per signal.
  if (!subscriptions_.empty()) return;
  using core::SignalType;
  // Keep the id of every new subscription in subscriptions_, since the destructor disconnects just
  // what is listed there.
  subscriptions_.push_back(events_.onWithUUID(
      core::signalEvent<core::CommunitySignal>(SignalType::CommunityFound),
      [this](const core::CommunitySignal& signal) { handleCommunityFound(signal.community); }));
  subscriptions_.push_back(
      events_.onWithUUID(core::signalEvent<core::MessageSignal>(SignalType::MessagesNew),
                         [this](const core::MessageSignal& signal) { handleMessagesNew(signal); }));
  subscriptions_.push_back(
      events_.onWithUUID(core::signalEvent<core::DiscordCategoriesAndChannelsExtractedSignal>(
                             SignalType::DiscordCategoriesAndChannelsExtracted),
                         [this](const core::DiscordCategoriesAndChannelsExtractedSignal& signal) {
                           // This signal changes nothing in the service; it is only repacked for
                           // listeners.
                           auto out = std::make_shared<DiscordCategoriesAndChannelsArgs>();
                           out->categories = signal.categories;
                           out->channels = signal.channels;
                           out->oldestMessageTimestamp = signal.oldestMessageTimestamp;
                           out->errors = signal.errors;
                           out->errorsCount = signal.errorsCount;
                           out->guildName = signal.guildName;
                           out->guildIcon = signal.guildIcon;
                           out->guildCommunityId = signal.guildCommunityId;
                           out->guildCommunityName = signal.guildCommunityName;
                           events_.emit(kEventDiscordCategoriesAndChannelsExtracted, out);
                         }));
  subscriptions_.push_back(
      events_.onWithUUID(core::signalEvent<core::DiscordCommunityImportFinishedSignal>(
                             SignalType::DiscordCommunityImportFinished),
                         [this](const core::DiscordCommunityImportFinishedSignal& signal) {
                           auto out = std::make_shared<CommunityIdArgs>();
                           out->communityId = signal.communityId;
                           events_.emit(kEventDiscordCommunityImportFinished, out);
                         }));
  subscriptions_.push_back(
      events_.onWithUUID(core::signalEvent<core::DiscordCommunityImportProgressSignal>(
                             SignalType::DiscordCommunityImportProgress),
                         [this](const core::DiscordCommunityImportProgressSignal& signal) {
                           auto out = std::make_shared<DiscordImportProgressArgs>();
                           out->communityId = signal.communityId;
                           out->communityImage = signal.communityImages.thumbnail;
                           out->communityName = signal.communityName;
                           out->tasks = signal.tasks;
                           out->progress = signal.progress;
                           out->errorsCount = signal.errorsCount;
                           out->warningsCount = signal.warningsCount;
                           out->stopped = signal.stopped;
                           out->totalChunksCount = signal.totalChunksCount;
                           out->currentChunk = signal.currentChunk;
                           events_.emit(kEventDiscordCommunityImportProgress, out);
                         }));
  subscriptions_.push_back(events_.onWithUUID(
      core::signalEvent<core::HistoryArchivesSignal>(SignalType::ImportingHistoryArchiveMessages),
      [this](const core::HistoryArchivesSignal& signal) {
        // insert reports false for an id already in the set, so repeated import signals for one
        // community give a single started event.
        if (!historyArchiveDownloadTaskCommunityIds_.insert(signal.communityId).second) return;
        auto out = std::make_shared<CommunityIdArgs>();
        out->communityId = signal.communityId;
        events_.emit(kEventCommunityHistoryArchivesDownloadStarted, out);
      }));
  subscriptions_.push_back(events_.onWithUUID(
      core::signalEvent<core::HistoryArchivesSignal>(
          SignalType::DownloadingHistoryArchivesFinished),
      [this](const core::HistoryArchivesSignal& signal) {
        // A finish for a community that was not being tracked erases nothing and is ignored.
        if (historyArchiveDownloadTaskCommunityIds_.erase(signal.communityId) == 0) return;
        // Other communities are still downloading, so the finished event waits for the last one.
        if (!historyArchiveDownloadTaskCommunityIds_.empty()) return;
        auto out = std::make_shared<CommunityIdArgs>();
        out->communityId = signal.communityId;
        events_.emit(kEventCommunityHistoryArchivesDownloadFinished, out);
      }));
}

// Takes the worker's answer to the first load. Steps build on each other: communities are stored
// first, then their settings are attached, then the user's own requests are added. An exception at
// any step is logged and skips the final event, but what was stored before it stays.
void CommunityService::asyncCommunitiesDataLoaded(const std::string& response) {
  try {
    const Json answer = Json::parse(response);
    // An empty text means success; anything else ends the load before the table is touched.
    if (const std::string error = common::answerError(answer); !error.empty()) {
      kLog.error("error loading communities data", {{"msg", error}});
      return;
    }
    const Json& tags = answer.at("tags");
    // The tags are kept as JSON text, not as parsed values.
    communityTags_ = codecs::writeJsonText(tags.at("result"));
    for (CommunityDto& community : parseCommunities(answer.at("communities"))) {
      // For other roles the three request lists are left as parsed, which spares the lookups.
      if (isOwnerOrAdmin(community.memberRole)) {
        community.pendingRequestsToJoin = pendingRequestsToJoinForCommunity(community.id);
        community.declinedRequestsToJoin = declinedRequestsToJoinForCommunity(community.id);
        community.canceledRequestsToJoin = canceledRequestsToJoinForCommunity(community.id);
      }
      // The key is copied out before the record is moved into the table, so it does not depend on
      // a moved-from object.
      const std::string id = community.id;
      communities_[id] = std::move(community);
    }
    for (const CommunitySettingsDto& settings : parseCommunitiesSettings(answer.at("settings"))) {
      // Settings for a community that is not in the table are skipped; using operator[] here would
      // create an empty community for them.
      const auto it = communities_.find(settings.id);
      if (it != communities_.end()) it->second.settings = settings;
    }
    const Json& mine = answer.at("myPendingRequestsToJoin").at("result");
    // A null result stands for no requests and is not an error.
    if (!mine.is_null()) {
      for (const Json& request : mine) {
        myCommunityRequests_.push_back(toCommunityMembershipRequestDto(request));
      }
    }
    events_.emit(kEventCommunityDataLoaded);
  } catch (const std::exception& e) {
    kLog.error("error loading all communities: ", {{"errDesription", e.what()}});
  }
}

// Stores a community the backend has found and announces it. Listeners get communityDataImported
// in every case, and curatedCommunityFound after it if the directory was waiting for this one.
void CommunityService::handleCommunityFound(const CommunityDto& community) {
  const auto it = communities_.find(community.id);
  // A directory entry still waiting for its description: the directory
  // hears of it once the description is there.
  const bool awaitedByDirectory = it != communities_.end() && it->second.listedInDirectory;
  CommunityDto received = community;
  if (awaitedByDirectory) {
    // keepServiceFields does not carry the directory marks over, so they are copied by hand;
    // without this, storing the new record would drop the community from the directory. The old
    // entry must be read before it is replaced below.
    received.listedInDirectory = true;
    received.featuredInDirectory = it->second.featuredInDirectory;
  }
  replaceStoredCommunity(received.id, received);
  auto imported = std::make_shared<CommunityArgs>();
  imported->community = received;
  events_.emit(kEventCommunityDataImported, imported);
  // A record that is still not available gives no directory event; the marks kept above let a
  // later signal for the same community try again.
  if (awaitedByDirectory && isAvailable(received)) {
    auto found = std::make_shared<CommunityArgs>();
    found->community = received;
    events_.emit(kEventCuratedCommunityFound, found);
  }
}

// Handles the parts of one signal in a fixed order. Communities go first because a membership
// request for a community missing from the table is dropped.
void CommunityService::handleMessagesNew(const core::MessageSignal& signal) {
  if (!signal.communities.empty()) {
    handleCommunityUpdates(signal.communities, signal.chats, signal.removedChats);
  }
  if (!signal.communitiesSettings.empty()) {
    handleCommunitiesSettingsUpdates(signal.communitiesSettings);
  }
  for (const CommunityMembershipRequestDto& request : signal.membershipRequests) {
    handleMembershipRequest(request);
  }
}

// Applies one join request to the stored community. Pending adds it, canceled removes it, and in
// both cases the table is written before any event goes out, so a listener that asks the service
// sees the new list.
void CommunityService::handleMembershipRequest(const CommunityMembershipRequestDto& request) {
  const auto it = communities_.find(request.communityId);
  if (it == communities_.end()) {
    kLog.error("Received a membership request for an unknown community",
               {{"communityId", request.communityId}});
    return;
  }
  CommunityDto community = it->second;
  if (request.state == kRequestPending) {
    community.pendingRequestsToJoin.push_back(request);
    // The entry is written directly, not through saveUpdatedCommunity, which would put the old
    // request lists back and lose the change.
    it->second = community;
    emitCommunityEdited(community);
    auto out = std::make_shared<CommunityRequestArgs>();
    out->communityRequest = request;
    events_.emit(kEventNewRequestToJoinCommunity, out);
  } else if (request.state == kRequestCanceled) {
    // The index is found in the stored list, and fits the copy because the copy was taken from the
    // same entry and is still unchanged. With requests r1 and r2 pending, canceling r2 gives 1 and
    // erases the second element.
    const int index = getPendingRequestIndex(request.communityId, request.id);
    // The request was not pending here, so there is nothing to remove and no event to send.
    if (index < 0) return;
    community.pendingRequestsToJoin.erase(community.pendingRequestsToJoin.begin() + index);
    it->second = community;
    emitCommunityEdited(community);
  }
  // Accepted and declined requests (and unknown states) change nothing here.
}

void CommunityService::emitCommunityEdited(const CommunityDto& community) {
  auto out = std::make_shared<CommunityArgs>();
  out->community = community;
  events_.emit(kEventCommunityEdited, out);
}

// Looks up a community that must exist. It throws for an unknown id instead of adding an empty
// entry, so callers need a check beforehand or a handler for std::out_of_range.
CommunityDto& CommunityService::stored(const std::string& communityId) {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) throw std::out_of_range("community not found: " + communityId);
  return it->second;
}

const CommunityDto& CommunityService::stored(const std::string& communityId) const {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) throw std::out_of_range("community not found: " + communityId);
  return it->second;
}

// Stores a record whether or not the id is known: a new one goes in as it is, a known one first
// takes over the fields the service keeps. Use saveUpdatedCommunity where an unknown id should be
// an error.
void CommunityService::replaceStoredCommunity(const std::string& communityId,
                                              CommunityDto community) {
  const auto it = communities_.find(communityId);
  if (it == communities_.end()) {
    communities_[communityId] = std::move(community);
    return;
  }
  keepServiceFields(it->second, community);
  it->second = std::move(community);
}

// Copies into the new record what the old one knows and the new one may lack. The request lists
// are overwritten without a check, so changes to them cannot be passed in this way; settings and
// permissions are taken over only where the new record has none.
void CommunityService::keepServiceFields(const CommunityDto& previous, CommunityDto& community) {
  // The request lists, the settings and the permission answers are the
  // service's own: a record read anew from the backend carries none of them.
  community.pendingRequestsToJoin = previous.pendingRequestsToJoin;
  community.declinedRequestsToJoin = previous.declinedRequestsToJoin;
  community.canceledRequestsToJoin = previous.canceledRequestsToJoin;
  // An empty id marks settings that were not delivered, and then the whole old block is used.
  if (community.settings.id.empty()) community.settings = previous.settings;
  // Checked separately, since settings may arrive with an id but no muted categories. An empty
  // list counts as not delivered: if the old record has c1 muted and the new list is empty, c1
  // stays muted.
  if (community.settings.categoriesMuted.empty()) {
    community.settings.categoriesMuted = previous.settings.categoriesMuted;
  }
  if (community.channelPermissions.channels.empty()) {
    community.channelPermissions = previous.channelPermissions;
  }
}

// Replaces the record of a known community and throws through stored if the id is not in the
// table. The kept fields must be copied before the assignment, which overwrites the old record
// they come from.
void CommunityService::saveUpdatedCommunity(CommunityDto community) {
  CommunityDto& previous = stored(community.id);
  keepServiceFields(previous, community);
  previous = std::move(community);
}

}  // namespace velkor::community
