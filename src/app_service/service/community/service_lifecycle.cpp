#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app/global/utils.h"
#include "app_service/common/error_member.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/community_tasks.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "app_service/service/message/service.h"
#include "backend/communities/communities.h"

namespace velkor::community {

namespace {

bool hasResult(const backend::RpcResponse& response) {
  return response.result.has_value() && !response.result->is_null();
}

// The banner text with its image path made a local path.
std::string localBanner(const std::string& bannerJson) {
  Json banner = Json::parse(bannerJson);
  banner["imagePath"] = global::Utils::formatImagePath(banner.at("imagePath").get<std::string>());
  return banner.dump();
}

std::string tagsOrEmptyList(const std::string& tagsJson) {
  return tagsJson.empty() ? "[]" : tagsJson;
}

std::int64_t truncated(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

// Element 0 of the result's "communities", with element 0 of its
// "communitiesSettings" as its settings when `withSettings`.
CommunityDto communityOf(const Json& result, bool withSettings) {
  CommunityDto community = toCommunityDto(result.at("communities").at(0));
  if (withSettings) {
    community.settings = toCommunitySettingsDto(result.at("communitiesSettings").at(0));
  }
  return community;
}

bool holdsNonEmptyArray(const Json& result, const char* key) {
  const auto it = result.find(key);
  return it != result.end() && it->is_array() && !it->empty();
}

}  // namespace

void CommunityService::createCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::string& bannerJson) {
  try {
    const std::string banner = localBanner(bannerJson);
    const auto response = backend::communities::createCommunity(
        name, description, introMessage, outroMessage, access, color, tagsOrEmptyList(tags),
        global::Utils::formatImagePath(imageUrl), {aX, aY, bX, bY}, historyArchiveSupportEnabled,
        pinMessageAllMembersEnabled, banner);
    if (!hasResult(response)) return;
    const CommunityDto community = communityOf(*response.result, true);
    communities_[community.id] = community;
    chatService_.updateOrAddChannelGroup(toChannelGroupDto(community), false);
    for (const chat::ChatDto& chat : community.chats) chatService_.updateOrAddChat(chat);
    auto out = std::make_shared<CommunityArgs>();
    out->community = community;
    events_.emit(kEventCommunityCreated, out);
  } catch (const std::exception& e) {
    kLog.error("Error creating community", {{"msg", e.what()}});
  }
}

void CommunityService::editCommunity(const std::string& communityId, const std::string& name,
                                     const std::string& description,
                                     const std::string& introMessage,
                                     const std::string& outroMessage, std::int64_t access,
                                     const std::string& color, const std::string& tags,
                                     const std::string& logoJson, const std::string& bannerJson,
                                     bool historyArchiveSupportEnabled,
                                     bool pinMessageAllMembersEnabled) {
  try {
    const Json logo = Json::parse(logoJson);
    const Json& crop = logo.at("cropRect");
    const std::string banner = localBanner(bannerJson);
    const double x = crop.at("x").get<double>();
    const double y = crop.at("y").get<double>();
    const backend::communities::ImageCrop corners{truncated(x), truncated(y),
                                                  truncated(x + crop.at("width").get<double>()),
                                                  truncated(y + crop.at("height").get<double>())};
    const auto response = backend::communities::editCommunity(
        communityId, name, description, introMessage, outroMessage, access, color,
        tagsOrEmptyList(tags),
        global::Utils::formatImagePath(logo.at("imagePath").get<std::string>()), corners, banner,
        historyArchiveSupportEnabled, pinMessageAllMembersEnabled);
    if (!hasResult(response)) return;
    const CommunityDto community = communityOf(*response.result, true);
    saveUpdatedCommunity(community);
    auto out = std::make_shared<CommunityArgs>();
    out->community = community;
    events_.emit(kEventCommunityEdited, out);
  } catch (const std::exception& e) {
    kLog.error("Error editing community", {{"msg", e.what()}});
  }
}

std::string CommunityService::spectateCommunity(const std::string& communityId) {
  try {
    if (isUserSpectatingCommunity(communityId) || isUserMemberOfCommunity(communityId)) return "";
    if (!spectatesInFlight_.insert(communityId).second) return "";
    AsyncSpectateCommunityTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kSpectateCommunitySlot);
    arg.communityId = communityId;
    threadpool_.start(std::move(arg), &asyncSpectateCommunityTask);
    return "";
  } catch (const std::exception& e) {
    spectatesInFlight_.erase(communityId);
    return announceSpectateFailed(communityId, e.what());
  }
}

void CommunityService::onAsyncSpectateCommunityDone(const std::string& answerText) {
  std::string communityId;
  try {
    const Json answer = Json::parse(answerText);
    communityId = answer.at("communityId").get<std::string>();
    spectatesInFlight_.erase(communityId);
    if (const std::string error = common::answerError(answer); !error.empty()) {
      (void)announceSpectateFailed(communityId, error);
      return;
    }
    const Json& reply = answer.at("response");
    const auto result = reply.find("result");
    takeSpectatedCommunity(communityId, result == reply.end() ? Json() : *result,
                           answer.at("channelGroups"));
  } catch (const std::exception& e) {
    spectatesInFlight_.erase(communityId);
    (void)announceSpectateFailed(communityId, e.what());
  }
}

void CommunityService::takeSpectatedCommunity(const std::string& communityId, const Json& result,
                                              const Json& channelGroups) {
  const auto fail = [&](const char* why) {
    kLog.error("error: ", {{"procName", "spectateCommunity"}, {"errDesription", why}});
  };
  if (result.is_null()) return fail("result is nil");
  if (!holdsNonEmptyArray(result, "communities")) {
    return fail("no 'communities' key in response");
  }
  if (!holdsNonEmptyArray(result, "communitiesSettings")) {
    return fail("no 'communitiesSettings' key in response");
  }
  const CommunityDto community = communityOf(result, true);
  replaceStoredCommunity(communityId, community);
  if (!channelGroups.is_null()) chatService_.mergeChannelGroups(channelGroups);

  auto updated = std::make_shared<CommunitiesArgs>();
  updated->communities = {community};
  events_.emit(kEventCommunityUpdated, updated);
  auto spectated = std::make_shared<CommunityArgs>();
  spectated->community = community;
  spectated->fromUserAction = true;
  events_.emit(kEventCommunitySpectated, spectated);

  for (const chat::ChatDto& chat : community.chats) {
    if (!chatService_.getChatById(chat.id, false).id.empty()) continue;
    chatService_.updateOrAddChat(chat);
    messageService_.asyncLoadInitialMessagesForChat(chat.id);
  }
}

std::string CommunityService::announceSpectateFailed(const std::string& communityId,
                                                     const std::string& why) {
  // The backend's words stay in the log: they are its own, and may hold
  // what a peer wrote.
  kLog.error("Error joining the community", {{"msg", why}, {"communityId", communityId}});
  auto failed = std::make_shared<CommunityArgs>();
  failed->community.id = communityId;
  failed->error = "The community could not be read";
  events_.emit(kEventCommunitySpectateFailed, failed);
  return failed->error;
}

void CommunityService::leaveCommunity(const std::string& communityId) {
  try {
    const auto response = backend::communities::leaveCommunity(communityId);
    activityCenterService_.parseActivityCenterResponse(response);
    if (!hasResult(response)) {
      kLog.error("error: ", {{"procName", "leaveCommunity"}, {"errDesription", "result is nil"}});
      return;
    }
    const CommunityDto community = communityOf(*response.result, false);
    replaceStoredCommunity(communityId, community);

    auto updated = std::make_shared<CommunitiesArgs>();
    updated->communities = {community};
    events_.emit(kEventCommunityUpdated, updated);
    for (const chat::ChatDto& chat : community.chats) messageService_.resetMessageCursor(chat.id);
    std::erase_if(myCommunityRequests_, [&](const CommunityMembershipRequestDto& request) {
      return request.communityId == communityId;
    });
    auto left = std::make_shared<CommunityIdArgs>();
    left->communityId = communityId;
    events_.emit(kEventCommunityLeft, left);
  } catch (const std::exception& e) {
    kLog.error("Error leaving community", {{"msg", e.what()}, {"communityId", communityId}});
  }
}

}  // namespace velkor::community
