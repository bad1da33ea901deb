#include "app_service/service/message/async_tasks/message_tasks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "backend/messages/messages.h"
#include "codecs/lenient_fields.h"
#include "codecs/rpc_error.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"messages-service"};

// The member `key` of the reply's result when it is an object holding it.
const Json* resultMember(const codecs::RpcResponse& response, const char* key) {
  if (!response.result || !response.result->is_object()) return nullptr;
  const auto it = response.result->find(key);
  return it == response.result->end() ? nullptr : &*it;
}

void logTaskFailure(std::string_view procName, const std::exception& e) {
  kLog.error(
      "error: ",
      {{"procName", procName}, {"errName", accounts::failureKind(e)}, {"errDesription", e.what()}});
}

}  // namespace

void asyncFetchChatMessagesTask(const std::string& argText) {
  const auto arg = core::decode<AsyncFetchChatMessagesTaskArg>(argText);
  if (!arg) return;
  Json result{{"chatId", arg->chatId}};
  if (arg->msgCursor != kIgnoreCursor) {
    try {
      const auto messages =
          backend::messages::fetchMessages(arg->chatId, arg->msgCursor, arg->limit);
      const Json* list = resultMember(messages, "messages");
      const Json* cursor = resultMember(messages, "cursor");
      const auto reactions =
          backend::messages::fetchReactions(arg->chatId, arg->msgCursor, arg->limit);
      result["messages"] = list != nullptr ? *list : Json::array();
      // A reply without a cursor has nothing older to offer.
      result["messagesCursor"] = cursor != nullptr ? *cursor : Json();
      result["reactions"] = reactions.result.value_or(Json::array());
    } catch (const std::exception& e) {
      logTaskFailure("asyncFetchChatMessagesTask", e);
      result = Json{{"chatId", arg->chatId}, {"error", e.what()}};
    }
  }
  core::finish(*arg, result);
}

void asyncFetchPinnedChatMessagesTask(const std::string& argText) {
  const auto arg = core::decode<AsyncFetchChatMessagesTaskArg>(argText);
  if (!arg) return;
  Json result{{"chatId", arg->chatId}};
  if (arg->msgCursor != kIgnoreCursor) {
    try {
      const auto pinned =
          backend::messages::fetchPinnedMessages(arg->chatId, arg->msgCursor, arg->limit);
      const Json* list = resultMember(pinned, "pinnedMessages");
      const Json* cursor = resultMember(pinned, "cursor");
      result["pinnedMessages"] = list != nullptr ? *list : Json::array();
      result["pinnedMessagesCursor"] = cursor != nullptr ? *cursor : Json();
    } catch (const std::exception& e) {
      logTaskFailure("asyncFetchPinnedChatMessagesTask", e);
      result = Json{{"chatId", arg->chatId}, {"error", e.what()}};
    }
  }
  core::finish(*arg, result);
}

void asyncMarkAllMessagesReadTask(const std::string& argText) {
  const auto arg = core::decode<AsyncMarkAllMessagesReadTaskArg>(argText);
  if (!arg) return;
  const auto response = backend::messages::markAllMessagesFromChatWithIdAsRead(arg->chatId);
  core::finish(*arg, Json{{"chatId", arg->chatId},
                          {"error", response.error ? codecs::toJson(*response.error) : Json()}});
}

void asyncMarkCertainMessagesReadTask(const std::string& argText) {
  const auto arg = core::decode<AsyncMarkCertainMessagesReadTaskArg>(argText);
  if (!arg) return;
  Json answer{{"chatId", arg->chatId},
              {"messagesIds", arg->messagesIds},
              {"count", 0},
              {"countWithMentions", 0},
              {"error", ""}};
  // A reply that does not read still answers, so the mark does not wait for good.
  try {
    const auto response =
        backend::messages::markCertainMessagesFromChatWithIdAsRead(arg->chatId, arg->messagesIds);
    const auto integer = [&](const char* key) -> std::int64_t {
      const Json* value = resultMember(response, key);
      return value != nullptr ? codecs::lenientInt(*value) : 0;
    };
    const std::int64_t count = integer("count");
    answer["count"] = count;
    answer["countWithMentions"] = integer("countWithMentions");
    if (count == 0) answer["error"] = "no message has updated";
  } catch (const std::exception& e) {
    answer["error"] = e.what();
  }
  core::finish(*arg, answer);
}

void asyncGetFirstUnseenMessageIdForTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetFirstUnseenMessageIdForTaskArg>(argText);
  if (!arg) return;
  Json result{{"messageId", ""}, {"chatId", arg->chatId}, {"error", ""}};
  try {
    const auto response = backend::messages::firstUnseenMessageID(arg->chatId);
    if (response.result && response.result->is_string()) result["messageId"] = *response.result;
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "getFirstUnseenMessageIdFor"},
                           {"errName", accounts::failureKind(e)},
                           {"errDesription", e.what()},
                           {"chatId", arg->chatId}});
    result["error"] = e.what();
  }
  core::finish(*arg, result);
}

void asyncSearchMessagesTask(const std::string& argText) {
  const auto arg = core::decode<AsyncSearchMessagesInChatsAndCommunitiesTaskArg>(argText);
  if (!arg) return;
  Json result{{"communityIds", arg->communityIds},
              {"chatIds", arg->chatIds},
              {"searchTerm", arg->searchTerm}};
  try {
    const auto response = backend::messages::fetchAllMessagesFromChatsAndCommunitiesWhichMatchTerm(
        arg->communityIds, arg->chatIds, arg->searchTerm, arg->caseSensitive);
    result["messages"] = response.result.value_or(Json());
  } catch (const std::exception& e) {
    logTaskFailure("asyncSearchMessagesTask", e);
    result["error"] = e.what();
  }
  core::finish(*arg, result);
}

}  // namespace velkor::message
