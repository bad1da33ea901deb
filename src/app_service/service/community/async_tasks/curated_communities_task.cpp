/*
 * Fetches the curated communities on a worker and hands the reply, or the exception's text, back
 * to the slot named in the argument.
 */
#include "app_service/service/community/async_tasks/curated_communities_task.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "backend/communities/communities.h"
#include "codecs/rpc_response.h"

namespace velkor::community {

void asyncLoadCuratedCommunitiesTask(const std::string& argText) {
  using Json = nlohmann::ordered_json;
  const auto arg = core::decode<AsyncLoadCuratedCommunitiesTaskArg>(argText);
  // Without a decoded argument there is no slot to answer, so the task ends silently.
  if (!arg) return;
  Json result;
  try {
    const auto response = backend::communities::getCuratedCommunities();
    result = Json{{"response", codecs::toJson(response)}, {"error", ""}};
  } catch (const std::exception& e) {
    result = Json{{"error", e.what()}};
  }
  core::finish(*arg, result);
}

}  // namespace velkor::community
