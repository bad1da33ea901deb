#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app/global/utils.h"
#include "app_service/service/community/async_tasks/community_task_args.h"
#include "app_service/service/community/async_tasks/community_tasks.h"
#include "app_service/service/community/community_log.h"
#include "app_service/service/community/service.h"
#include "backend/communities/communities.h"

namespace velkor::community {

namespace {

using Json = nlohmann::ordered_json;

// Codes from 3 up are errors, below are warnings; a failed request is an error.
constexpr std::int64_t kRequestFailedCode = 3;
// The task a failed import request reports its error under.
constexpr std::string_view kCommunityCreationTask = "communityCreation";

}  // namespace

// A failed request still answers the wizard, which would otherwise wait for
// a signal that never comes.

void CommunityService::requestExtractDiscordChannelsAndCategories(
    const std::vector<std::string>& filesToImport) {
  AsyncExtractDiscordTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = std::string(kExtractDiscordSlot);
  arg.files = filesToImport;
  threadpool_.start(std::move(arg), &asyncExtractDiscordTask);
}

void CommunityService::onAsyncExtractDiscordDone(const std::string& answerText) {
  const Json answer = Json::parse(answerText, nullptr, false);
  const std::string error = answer.is_object() && answer.value("error", Json()).is_string()
                                ? answer["error"].get<std::string>()
                                : std::string("unreadable answer");
  if (error.empty()) return;  // the signal answers
  kLog.error("Error extracting discord channels and categories", {{"msg", error}});
  auto out = std::make_shared<DiscordCategoriesAndChannelsArgs>();
  if (answer.is_object() && answer.value("files", Json()).is_array()) {
    for (const auto& file : answer["files"]) {
      if (file.is_string()) out->errors[file.get<std::string>()] = {kRequestFailedCode, error};
    }
  }
  out->errorsCount = static_cast<std::int64_t>(out->errors.size());
  events_.emit(kEventDiscordCategoriesAndChannelsExtracted, out);
}

void CommunityService::requestImportDiscordCommunity(
    const std::string& name, const std::string& description, const std::string& introMessage,
    const std::string& outroMessage, std::int64_t access, const std::string& color,
    const std::string& tags, const std::string& imageUrl, std::int64_t aX, std::int64_t aY,
    std::int64_t bX, std::int64_t bY, bool historyArchiveSupportEnabled,
    bool pinMessageAllMembersEnabled, const std::vector<std::string>& filesToImport,
    std::int64_t fromTimestamp) {
  try {
    (void)backend::communities::requestImportDiscordCommunity(
        name, description, introMessage, outroMessage, access, color, tags.empty() ? "[]" : tags,
        global::Utils::formatImagePath(imageUrl), {aX, aY, bX, bY}, historyArchiveSupportEnabled,
        pinMessageAllMembersEnabled, filesToImport, fromTimestamp);
  } catch (const std::exception& e) {
    kLog.error("Error creating community", {{"msg", e.what()}});
    DiscordImportTaskProgress task;
    task.type = std::string(kCommunityCreationTask);
    task.errors = {DiscordImportError{kRequestFailedCode, e.what()}};
    task.errorsCount = 1;
    task.stopped = true;
    auto out = std::make_shared<DiscordImportProgressArgs>();
    out->communityName = name;
    out->tasks = {task};
    out->errorsCount = 1;
    out->stopped = true;
    events_.emit(kEventDiscordCommunityImportProgress, out);
  }
}

void CommunityService::requestCancelDiscordCommunityImport(const std::string& communityId) {
  try {
    (void)backend::communities::requestCancelDiscordCommunityImport(communityId);
  } catch (const std::exception& e) {
    kLog.error("", {{"msg", e.what()}});
  }
}

}  // namespace velkor::community
