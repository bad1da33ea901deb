/*
 * Bodies of the community service's pool tasks, which share one path: decode the argument text,
 * call the backend inside a try, and hand a single answer to finish. Exceptions from the backend
 * are turned into a non-empty "error", so they don't leave the task and the service can tell the
 * outcomes apart. Text that fails to decode ends the task without an answer, as there is no
 * argument to address one with.
 */
#include "app_service/service/community/async_tasks/community_tasks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/community_log.h"
#include "backend/chat/chat.h"
#include "backend/communities/communities.h"
#include "backend/communities/community_membership.h"
#include "codecs/rpc_response.h"

namespace velkor::community {

void asyncLoadCommunitiesDataTask(const std::string& argText) {
  const auto arg = core::decode<AsyncLoadCommunitiesDataTaskArg>(argText);
  if (!arg) return;
  Json result;
  try {
    // All four calls share one try, so the answer is complete or holds only an error: if the
    // settings call throws, the tags and communities already read are dropped and the pending
    // requests are never asked for.
    const auto tags = backend::communities::getCommunityTags();
    const auto communities = backend::communities::getAllCommunities();
    const auto settings = backend::communities::getCommunitiesSettings();
    const auto requests = backend::communities::myPendingRequestsToJoin();
    result = Json{{"tags", codecs::toJson(tags)},
                  {"communities", codecs::toJson(communities)},
                  {"settings", codecs::toJson(settings)},
                  {"myPendingRequestsToJoin", codecs::toJson(requests)},
                  {"error", ""}};
  } catch (const std::exception& e) {
    result = Json{{"error", e.what()}};
  }
  core::finish(*arg, result);
}

void asyncRequestToJoinCommunityTask(const std::string& argText) {
  const auto arg = core::decode<AsyncRequestToJoinCommunityTaskArg>(argText);
  if (!arg) return;
  Json result;
  try {
    // The argument carries the password already hashed.
    const auto response = backend::communities::requestToJoinCommunityWithHash(
        arg->communityId, arg->ensName, arg->password);
    result = Json{
        {"response", codecs::toJson(response)}, {"communityId", arg->communityId}, {"error", ""}};
  } catch (const std::exception& e) {
    // The ENS name is returned only on failure; the password is in neither answer.
    result =
        Json{{"error", e.what()}, {"communityId", arg->communityId}, {"ensName", arg->ensName}};
  }
  core::finish(*arg, result);
}

void asyncAcceptRequestToJoinCommunityTask(const std::string& argText) {
  const auto arg = core::decode<AsyncAcceptRequestToJoinCommunityTaskArg>(argText);
  if (!arg) return;
  AcceptRequestToJoinResult result;
  result.communityId = arg->communityId;
  result.requestId = arg->requestId;
  try {
    result.response = backend::communities::acceptRequestToJoinCommunity(arg->requestId);
  } catch (const std::exception& e) {
    core::finish(*arg, Json{{"error", e.what()},
                            {"communityId", arg->communityId},
                            {"requestId", arg->requestId}});
    // Without this return the failed request would be answered a second time, with an empty error
    // and a default response.
    return;
  }
  core::finish(*arg, result);
}

void asyncSpectateCommunityTask(const std::string& argText) {
  const auto arg = core::decode<AsyncSpectateCommunityTaskArg>(argText);
  if (!arg) return;
  Json result;
  try {
    // Not const, because parts of the result are moved out below.
    auto response = backend::communities::spectateCommunity(arg->communityId);
    // Only what the service reads goes back: the GUI thread parses the
    // answer, and the reply's other members can be as large again.
    if (response.result.has_value() && response.result->is_object()) {
      Json read = Json::object();
      for (const char* key : {"communities", "communitiesSettings"}) {
        const auto it = response.result->find(key);
        // A missing key is left out rather than written as null. A result with "communities" and
        // "chats" shrinks to "communities" alone.
        if (it != response.result->end()) read[key] = std::move(*it);
      }
      response.result = std::move(read);
    }
    // The channels are read here too, so the answer needs no backend call
    // on the GUI thread; without them the community still shows.
    Json groups;
    if (response.result.has_value() && !response.result->is_null()) {
      // A try of its own, so that a failed channel lookup is only logged; the outer catch would
      // report the whole spectate request as failed. The groups then stay null, as they also do
      // when the reply has no result.
      try {
        groups = backend::chat::getChannelGroupById(arg->communityId).result.value_or(Json());
      } catch (const std::exception& e) {
        kLog.error("error loadChannelGroupById: ", {{"errorDescription", e.what()}});
      }
    }
    result = Json{{"communityId", arg->communityId},
                  {"response", codecs::toJson(response)},
                  {"channelGroups", std::move(groups)},
                  {"error", ""}};
  } catch (const std::exception& e) {
    result = Json{{"communityId", arg->communityId}, {"error", e.what()}};
  }
  core::finish(*arg, result);
}

void asyncExtractDiscordTask(const std::string& argText) {
  const auto arg = core::decode<AsyncExtractDiscordTaskArg>(argText);
  if (!arg) return;
  // The file list is in the answer on success and failure alike; only the error text changes. An
  // empty error means that the request was made without an exception, not that the extraction has
  // finished, since its outcome arrives by signal.
  Json result = {{"files", arg->files}, {"error", ""}};
  try {
    (void)backend::communities::requestExtractDiscordChannelsAndCategories(arg->files);
  } catch (const std::exception& e) {
    result["error"] = e.what();
  }
  core::finish(*arg, result);
}

}  // namespace velkor::community
