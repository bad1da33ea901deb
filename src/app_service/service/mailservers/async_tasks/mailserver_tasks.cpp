/*
 * Runs two backend requests for chat history on pool workers. A history request is answered on
 * success and on failure, both times with the chat id, so the receiver can match it to its chat. A
 * gap request is never answered, and its failures only reach the log.
 */
#include <exception>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/mailservers/async_tasks/mailserver_task_args.h"
#include "app_service/service/mailservers/dto/mailserver.h"
#include "backend/mailservers/mailservers.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"

namespace velkor::mailservers {

namespace {

const logging::Logger kLog{"mailservers-service"};

// A request that failed is answered too, so the chat stops waiting for it.
void failed(const RequestMoreMessagesTaskArg& arg, const std::string& error) noexcept {
  // Sending the answer can throw as well; this function is noexcept, so an escaping exception
  // would end the program.
  try {
    // The failure answer has "syncedFrom" 0 plus an "error" text; the success answer has a
    // non-zero value and no "error".
    core::finish(arg, Json{{"chatId", arg.chatId}, {"syncedFrom", 0}, {"error", error}});
  } catch (const std::exception& e) {
    kLog.warn("Could not request additional messages due to error", {{"errDescription", e.what()}});
  }
}

}  // namespace

void requestMoreMessagesTask(const std::string& argText) {
  const auto arg = core::decode<RequestMoreMessagesTaskArg>(argText);
  // Without a decoded argument there is no receiver to answer, so the task just ends.
  if (!arg) return;
  try {
    kLog.info("Requesting additional message history for chat", {{"chatId", arg->chatId}});
    const backend::RpcResponse response = backend::mailservers::syncChatFromSyncedFrom(arg->chatId);
    // A response without a result is treated as JSON null.
    const Json result = response.result.value_or(Json());
    const std::int64_t syncedFrom = codecs::lenientInt(result);
    // Zero marks a sync that failed without an exception, so it takes the failure path.
    if (syncedFrom == 0) {
      kLog.warn("Syncing mailserver failed", {{"chatId", arg->chatId}});
      failed(*arg, "the history nodes did not answer");
      return;
    }
    core::finish(*arg, Json{{"chatId", arg->chatId}, {"syncedFrom", syncedFrom}});
  } catch (const std::exception& e) {
    kLog.warn("Could not request additional messages due to error", {{"errDescription", e.what()}});
    // Also reached when sending the success answer throws; the failure answer is then tried
    // instead.
    failed(*arg, e.what());
  }
}

void fillGapsTask(const std::string& argText) {
  const auto arg = core::decode<FillGapsTaskArg>(argText);
  if (!arg) return;
  try {
    std::string ids;
    // Joins the ids for the log line only: "a" and "b" give "a,b". The backend gets the list
    // itself.
    for (const auto& id : arg->messageIds) ids += (ids.empty() ? "" : ",") + id;
    kLog.info("Requesting fill gaps", {{"chatId", arg->chatId}, {"messageIds", ids}});
    (void)backend::mailservers::fillGaps(arg->chatId, arg->messageIds);
  } catch (const std::exception& e) {
    kLog.warn("Could not fill gaps due to error", {{"errDescription", e.what()}});
  }
}

}  // namespace velkor::mailservers
