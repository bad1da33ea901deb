/*
 * Turns a decoded argument into one finished answer, with a failed backend call reported as error
 * text so that the requester hears back either way.
 */
#include "app_service/service/community/async_tasks/community_info_task.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "backend/communities/communities.h"
#include "codecs/rpc_response.h"

namespace velkor::community {

void asyncRequestCommunityInfoTask(const std::string& argText) {
  using Json = nlohmann::ordered_json;
  const auto arg = core::decode<AsyncRequestCommunityInfoTaskArg>(argText);
  // Without a decoded argument there is nobody to address, so no answer is sent.
  if (!arg) return;
  // Filled before the call so that a failed answer carries both values too.
  Json result{{"communityId", arg->communityId}, {"importing", arg->importing}};
  try {
    const auto response = backend::communities::requestCommunityInfo(arg->communityId);
    result["response"] = codecs::toJson(response);
    result["error"] = "";
  } catch (const std::exception& e) {
    result["error"] = e.what();
  }
  core::finish(*arg, result);
}

}  // namespace velkor::community
