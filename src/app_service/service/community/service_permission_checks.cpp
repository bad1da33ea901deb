#include <exception>
#include <optional>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/permission_check_tasks.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"

namespace velkor::community {

namespace {

std::string textMember(const Json& answer, const char* key) {
  const auto it = answer.find(key);
  return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The parsed answer, or nothing when the task reports a failed call (logged).
// Only an empty "error" text says the call ran.
std::optional<Json> checkAnswer(const std::string& rpcResponse, const char* errorText) {
  Json answer = Json::parse(rpcResponse);
  if (const std::string error = common::answerError(answer); !error.empty()) {
    kLog.error(errorText, {{"errMsg", error}});
    return std::nullopt;
  }
  return answer;
}

}  // namespace

void CommunityService::asyncCheckPermissionsToJoin(const std::string& communityId) {
  try {
    AsyncCheckPermissionsToJoinTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kCheckPermissionsToJoinSlot);
    arg.communityId = communityId;
    threadpool_.start(std::move(arg), &asyncCheckPermissionsToJoinTask);
  } catch (const std::exception& e) {
    kLog.error("error checking permissions to join: ", {{"errMsg", e.what()}});
  }
}

void CommunityService::asyncCheckAllChannelsPermissions(const std::string& communityId) {
  try {
    AsyncCheckAllChannelsPermissionsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kCheckAllChannelsPermissionsSlot);
    arg.communityId = communityId;
    threadpool_.start(std::move(arg), &asyncCheckAllChannelsPermissionsTask);
  } catch (const std::exception& e) {
    kLog.error("error checking all channels permissions: ", {{"errMsg", e.what()}});
  }
}

void CommunityService::asyncCheckChannelPermissions(const std::string& communityId,
                                                    const std::string& chatId) {
  try {
    AsyncCheckChannelPermissionsTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kCheckChannelPermissionsSlot);
    arg.communityId = communityId;
    arg.chatId = chatId;
    threadpool_.start(std::move(arg), &asyncCheckChannelPermissionsTask);
  } catch (const std::exception& e) {
    kLog.error("error checking all channel permissions: ", {{"errMsg", e.what()}});
  }
}

void CommunityService::onAsyncCheckPermissionsToJoinDone(const std::string& rpcResponse) {
  constexpr const char* kError = "error checking permissions to join: ";
  try {
    const auto answer = checkAnswer(rpcResponse, kError);
    if (!answer) return;
    auto out = std::make_shared<CheckPermissionsToJoinResponseArgs>();
    out->communityId = textMember(*answer, "communityId");
    out->checkPermissionsToJoinResponse =
        toCheckPermissionsToJoinResponseDto(answer->at("response").at("result"));
    events_.emit(kEventCheckPermissionsToJoinResponse, out);
  } catch (const std::exception& e) {
    kLog.error(kError, {{"errMsg", e.what()}});
  }
}

void CommunityService::onAsyncCheckChannelPermissionsDone(const std::string& rpcResponse) {
  constexpr const char* kError = "error checking all channel permissions: ";
  try {
    const auto answer = checkAnswer(rpcResponse, kError);
    if (!answer) return;
    auto out = std::make_shared<CheckChannelPermissionsResponseArgs>();
    out->communityId = textMember(*answer, "communityId");
    out->chatId = textMember(*answer, "chatId");
    out->checkChannelPermissionsResponse =
        toCheckChannelPermissionsResponseDto(answer->at("response").at("result"));
    stored(out->communityId).channelPermissions.channels[out->chatId] =
        out->checkChannelPermissionsResponse;
    events_.emit(kEventCheckChannelPermissionsResponse, out);
  } catch (const std::exception& e) {
    kLog.error(kError, {{"errMsg", e.what()}});
  }
}

void CommunityService::onAsyncCheckAllChannelsPermissionsDone(const std::string& rpcResponse) {
  constexpr const char* kError = "error checking all channels permissions: ";
  try {
    const auto answer = checkAnswer(rpcResponse, kError);
    if (!answer) return;
    auto out = std::make_shared<CheckAllChannelsPermissionsResponseArgs>();
    out->communityId = textMember(*answer, "communityId");
    out->checkAllChannelsPermissionsResponse =
        toCheckAllChannelsPermissionsResponseDto(answer->at("response").at("result"));
    stored(out->communityId).channelPermissions = out->checkAllChannelsPermissionsResponse;
    events_.emit(kEventCheckAllChannelsPermissionsResponse, out);
  } catch (const std::exception& e) {
    kLog.error(kError, {{"errMsg", e.what()}});
  }
}

bool CommunityService::checkChatIsLocked(const std::string& communityId,
                                         const std::string& chatId) const {
  const auto found = communities_.find(communityId);
  if (found == communities_.end()) return false;
  const auto& channels = found->second.channelPermissions.channels;
  const auto it = channels.find(chatId);
  if (it == channels.end()) return false;
  return !it->second.viewAndPostPermissions.satisfied;
}

}  // namespace velkor::community
