#include <exception>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/community/async_tasks/community_info_task.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"

namespace velkor::community {

void CommunityService::requestCommunityInfo(const std::string& communityId, bool importing) {
  try {
    if (requestedCommunityIds_.contains(communityId)) {
      kLog.info("requestCommunityInfo: skipping as already requested",
                {{"communityId", communityId}});
      events_.emit(kEventCommunityInfoAlreadyRequested);
      return;
    }
    requestedCommunityIds_.insert(communityId);
    AsyncRequestCommunityInfoTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kCommunityInfoLoadedSlot);
    arg.communityId = communityId;
    arg.importing = importing;
    threadpool_.start(std::move(arg), &asyncRequestCommunityInfoTask);
  } catch (const std::exception& e) {
    requestedCommunityIds_.erase(communityId);
    kLog.error("Error requesting community info", {{"msg", e.what()}});
  }
}

void CommunityService::asyncCommunityInfoLoaded(const std::string& communityIdAndRpcResponse) {
  std::string requestedId;
  try {
    const Json answer = Json::parse(communityIdAndRpcResponse);
    const auto idIt = answer.find("communityId");
    if (idIt != answer.end() && idIt->is_string()) requestedId = idIt->get<std::string>();
    if (const std::string error = common::answerError(answer); !error.empty()) {
      kLog.error("Error requesting community info", {{"msg", error}});
      announceCommunityInfoFailed(requestedId, error);
      return;
    }
    const Json& result = answer.at("response").at("result");
    CommunityDto community = result.is_null() ? CommunityDto{} : toCommunityDto(result);
    requestedCommunityIds_.erase(requestedId);
    if (community.id.empty()) {
      community.id = requestedId;
      auto failed = std::make_shared<CommunityArgs>();
      failed->community = community;
      failed->error = "Couldn't find community info";
      events_.emit(kEventCommunityLoadDataFailed, failed);
      return;
    }
    replaceStoredCommunity(community.id, community);
    const bool importing = answer.value("importing", false);
    if (importing) {
      auto imported = std::make_shared<CommunityArgs>();
      imported->community = community;
      events_.emit(kEventCommunityImported, imported);
    }
    auto dataImported = std::make_shared<CommunityArgs>();
    dataImported->community = community;
    events_.emit(kEventCommunityDataImported, dataImported);
  } catch (const std::exception& e) {
    kLog.error("Error requesting community info", {{"msg", e.what()}});
    // An answer that cannot be read still ends the request, or an import
    // by key would wait for good.
    announceCommunityInfoFailed(requestedId, e.what());
  }
}

void CommunityService::announceCommunityInfoFailed(const std::string& requestedId,
                                                   const std::string& error) {
  // A failed request must not block the id for good: the user may ask again.
  requestedCommunityIds_.erase(requestedId);
  auto failed = std::make_shared<CommunityArgs>();
  failed->community.id = requestedId;
  failed->error = error;
  events_.emit(kEventCommunityLoadDataFailed, failed);
}

}  // namespace velkor::community
