// Read marks and the first unseen message of a chat.
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "app_service/service/message/async_tasks/message_tasks.h"
#include "app_service/service/message/service.h"
#include "codecs/lenient_fields.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"messages-service"};

std::string textOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key reads as 0; a value that is present goes through the lenient conversion, so the
// backend need not send a strict number.
std::int64_t integerOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() ? codecs::lenientInt(*it) : 0;
}

}  // namespace

// Only starts the task. Listeners learn of the change from the event raised in
// onMarkAllMessagesRead, once the answer has come back without an error.
void MessageService::markAllMessagesRead(const std::string& chatId) {
  if (chatId.empty()) {
    kLog.error("empty chat id", {{"procName", "markAllMessagesRead"}});
    return;
  }
  try {
    AsyncMarkAllMessagesReadTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kMarkAllMessagesReadSlot);
    arg.chatId = chatId;
    threadpool_.start(std::move(arg), &asyncMarkAllMessagesReadTask);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "markAllMessagesRead"}, {"errDesription", e.what()}});
  }
}

// Takes its own copy of the ids into the task argument, so the caller's vector may go away once
// this returns. An empty list isn't filtered out and still starts a task.
void MessageService::markCertainMessagesRead(const std::string& chatId,
                                             const std::vector<std::string>& messagesIds) {
  if (chatId.empty()) {
    kLog.error("empty chat id", {{"procName", "markCertainMessagesRead"}});
    return;
  }
  try {
    AsyncMarkCertainMessagesReadTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kMarkCertainMessagesReadSlot);
    arg.chatId = chatId;
    arg.messagesIds = messagesIds;
    threadpool_.start(std::move(arg), &asyncMarkCertainMessagesReadTask);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "markCertainMessagesRead"}, {"errDesription", e.what()}});
  }
}

// The id is delivered later through the first unseen message event, not returned. An exception
// while building or starting the task is logged here and doesn't reach the caller.
void MessageService::getAsyncFirstUnseenMessageId(const std::string& chatId) {
  try {
    AsyncGetFirstUnseenMessageIdForTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kFirstUnseenMessageIdSlot);
    arg.chatId = chatId;
    threadpool_.start(std::move(arg), &asyncGetFirstUnseenMessageIdForTask);
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "getAsyncFirstUnseenMessageId"}, {"errDesription", e.what()}});
  }
}

void MessageService::onMarkAllMessagesRead(const std::string& response) {
  // Parsing doesn't throw here: malformed text gives a discarded value, which fails the object
  // check below like any other wrong kind.
  const Json answer = Json::parse(response, nullptr, false);
  if (!answer.is_object()) {
    kLog.error("error: ", {{"procName", "onMarkAllMessagesRead"},
                           {"errDescription", "the answer is not a JSON object"}});
    return;
  }
  // The error travels as a {"code", "message"} record or as a text.
  std::string error = textOf(answer, "error");
  // For a record, textOf above gave empty text, so this fills it in: {"code": "5", "message":
  // "denied"} becomes "denied". A record without a message is dumped whole, so even an empty one
  // gives "{}" and still counts as an error.
  if (const auto it = answer.find("error"); it != answer.end() && it->is_object())
    error = textOf(*it, "message").empty() ? it->dump() : textOf(*it, "message");
  // An "error" that is missing, null or empty text leaves the string empty and counts as success.
  if (!error.empty()) {
    kLog.error("error: ", {{"procName", "onMarkAllMessagesRead"}, {"errDescription", error}});
    return;
  }
  // Only the chat id and the flag are set. Listeners must check the flag first, since the id list
  // and counts stay at their defaults when the whole chat was marked.
  auto out = std::make_shared<MessagesMarkedAsReadArgs>();
  out->chatId = textOf(answer, "chatId");
  out->allMessagesMarked = true;
  events_.emit(kEventMessagesMarkedAsRead, out);
}

// Unlike the handler for a whole chat, this one leaves the flag alone and reports which messages
// were marked and how many.
void MessageService::onMarkCertainMessagesRead(const std::string& response) {
  const Json answer = Json::parse(response, nullptr, false);
  if (!answer.is_object()) {
    kLog.error("error: ", {{"procName", "onMarkCertainMessagesRead"},
                           {"errDescription", "the answer is not a JSON object"}});
    return;
  }
  if (const std::string error = common::answerError(answer); !error.empty()) {
    kLog.error("error: ", {{"procName", "onMarkCertainMessagesRead"}, {"errDescription", error}});
    return;
  }
  auto out = std::make_shared<MessagesMarkedAsReadArgs>();
  out->chatId = textOf(answer, "chatId");
  if (const auto ids = answer.find("messagesIds"); ids != answer.end() && ids->is_array()) {
    // An id that isn't text is kept as an empty string rather than skipped, so the list stays as
    // long as the answer's and the comparison with the count below holds.
    for (const auto& id : *ids)
      out->messagesIds.push_back(id.is_string() ? id.get<std::string>() : "");
  }
  out->messagesCount = integerOf(answer, "count");
  // With three ids and a count of 2 the warning is logged, yet the event still goes out with both
  // figures. The size is cast to a signed type so that the comparison isn't made in unsigned
  // arithmetic. A missing count reads as 0 and warns whenever there are ids.
  if (out->messagesCount < static_cast<std::int64_t>(out->messagesIds.size())) {
    kLog.warn("warning: ", {{"procName", "onMarkCertainMessagesRead"},
                            {"errDescription", "not all messages has been marked as read"}});
  }
  out->messagesWithMentionsCount = integerOf(answer, "countWithMentions");
  events_.emit(kEventMessagesMarkedAsRead, out);
}

// An error reported by the backend and an unreadable answer end differently: the first still
// raises the event, the second is only logged.
void MessageService::onGetFirstUnseenMessageIdFor(const std::string& response) {
  try {
    // This parse does throw on malformed text, so it lands in the same catch as a wrong kind of
    // JSON, and both are logged with their failure kind.
    const Json answer = Json::parse(response);
    if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
    auto out = std::make_shared<FirstUnseenMessageArgs>();
    out->chatId = textOf(answer, "chatId");
    if (const std::string error = common::answerError(answer); !error.empty()) {
      // The message id is left empty here. The event below then tells listeners that the request
      // for this chat is over without a result.
      kLog.error("error: ",
                 {{"procName", "onGetFirstUnseenMessageIdFor"}, {"errDescription", error}});
    } else {
      out->messageId = textOf(answer, "messageId");
    }
    events_.emit(kEventFirstUnseenMessageLoaded, out);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "onGetFirstUnseenMessageIdFor"},
                           {"errName", accounts::failureKind(e)},
                           {"errDesription", e.what()}});
  }
}

}  // namespace velkor::message
