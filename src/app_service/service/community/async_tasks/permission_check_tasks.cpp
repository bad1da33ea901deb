/*
 * Runs three permission checks on a worker: for joining a community, for one channel and for all
 * channels of a community. Each task decodes its argument, then passes the ids and the backend
 * call to answer, which builds the reply and finishes the task.
 */
#include "app_service/service/community/async_tasks/permission_check_tasks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "backend/communities/community_permissions.h"
#include "codecs/rpc_response.h"

namespace velkor::community {

namespace {

using Json = nlohmann::ordered_json;

// Runs the call and answers the argument's slot exactly once.
template <class Arg, class Call>
void answer(const Arg& arg, Json identity, Call&& call) {
  // Starting from the ids means that a failed call still says which community or channel it was
  // about.
  Json result = identity;
  try {
    const auto response = call();
    result = Json{{"response", codecs::toJson(response)}};
    // The success reply is built anew so that response comes first, as ordered_json keeps
    // insertion order. The ids are copied in after it, for example communityId and then chatId for
    // a channel check.
    for (auto it = identity.begin(); it != identity.end(); ++it) result[it.key()] = it.value();
    result["error"] = "";
  } catch (const std::exception& e) {
    result["error"] = e.what();
  }
  core::finish(arg, result);
}

}  // namespace

void asyncCheckPermissionsToJoinTask(const std::string& argText) {
  const auto arg = core::decode<AsyncCheckPermissionsToJoinTaskArg>(argText);
  if (!arg) return;
  answer(*arg, Json{{"communityId", arg->communityId}},
         [&] { return backend::communities::checkPermissionsToJoinCommunity(arg->communityId); });
}

void asyncCheckChannelPermissionsTask(const std::string& argText) {
  const auto arg = core::decode<AsyncCheckChannelPermissionsTaskArg>(argText);
  if (!arg) return;
  answer(*arg, Json{{"communityId", arg->communityId}, {"chatId", arg->chatId}}, [&] {
    return backend::communities::checkCommunityChannelPermissions(arg->communityId, arg->chatId);
  });
}

void asyncCheckAllChannelsPermissionsTask(const std::string& argText) {
  const auto arg = core::decode<AsyncCheckAllChannelsPermissionsTaskArg>(argText);
  if (!arg) return;
  answer(*arg, Json{{"communityId", arg->communityId}}, [&] {
    return backend::communities::checkAllCommunityChannelsPermissions(arg->communityId);
  });
}

}  // namespace velkor::community
