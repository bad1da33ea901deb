#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/chat/async_tasks/chat_task_args.h"
#include "backend/chat/chat.h"
#include "logging/logger.h"

namespace velkor::chat {

namespace {
const logging::Logger kLog{"chat-service"};
}

void asyncGetChannelGroupsTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetChannelGroupsTaskArg>(argText);
  if (!arg) return;
  using Json = nlohmann::ordered_json;
  try {
    const auto response = backend::chat::getChannelGroups();
    core::finish(*arg, Json{{"channelGroups", response.result.value_or(Json())}});
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "asyncGetChannelGroupsTask"}, {"errDesription", e.what()}});
    core::finish(*arg, Json{{"error", e.what()}});
  }
}

}  // namespace velkor::chat
