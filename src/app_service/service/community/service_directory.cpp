#include <exception>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/curated_communities_task.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"

namespace velkor::community {

namespace {
constexpr std::size_t kDirectoryCapacity = 32;
}  // namespace

void CommunityService::asyncLoadCuratedCommunities() {
  events_.emit(kEventCuratedCommunitiesLoading);
  try {
    AsyncLoadCuratedCommunitiesTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kLoadCuratedCommunitiesSlot);
    threadpool_.start(std::move(arg), &asyncLoadCuratedCommunitiesTask);
  } catch (const std::exception& e) {
    kLog.error("Error loading curated communities", {{"msg", e.what()}});
    // The portal shows it is loading: it hears the failure too.
    events_.emit(kEventCuratedCommunitiesLoadingFailed);
  }
}

void CommunityService::onAsyncLoadCuratedCommunitiesDone(const std::string& response) {
  try {
    const Json answer = Json::parse(response);
    if (const std::string error = common::answerError(answer); !error.empty()) {
      kLog.error(error, {{"msg", error}});
      events_.emit(kEventCuratedCommunitiesLoadingFailed);
      return;
    }
    const auto directory = parseCuratedCommunities(answer.at("response").at("result"));
    for (const CommunityDto& community : directory) {
      replaceStoredCommunity(community.id, community);
    }
    auto out = std::make_shared<CommunitiesArgs>();
    out->communities = getCuratedCommunities();
    events_.emit(kEventCuratedCommunitiesLoaded, out);
  } catch (const std::exception& e) {
    kLog.error("error loading curated communities: ", {{"errMsg", e.what()}});
    events_.emit(kEventCuratedCommunitiesLoadingFailed);
  }
}

std::unordered_map<std::string, CommunityDto> CommunityService::getFilteredCuratedCommunities()
    const {
  std::unordered_map<std::string, CommunityDto> listed;
  listed.reserve(kDirectoryCapacity);
  for (const auto& [id, community] : communities_) {
    if (community.listedInDirectory) listed.emplace(id, community);
  }
  return listed;
}

std::vector<CommunityDto> CommunityService::getCuratedCommunities() const {
  std::vector<CommunityDto> list;
  for (auto& [id, community] : getFilteredCuratedCommunities()) list.push_back(community);
  return list;
}

}  // namespace velkor::community
