// Paging a chat's messages and pinned messages through its cursors.
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/message/async_tasks/message_task_args.h"
#include "app_service/service/message/async_tasks/message_tasks.h"
#include "app_service/service/message/service.h"
#include "logging/logger.h"

namespace velkor::message {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"messages-service"};

// A missing key and a value that isn't a string both give empty text, so callers can't tell the
// two apart.
std::string textOf(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Dto can't be deduced from the arguments, so callers name it. A missing or non-array member gives
// an empty list, and elements keep their order. An exception from the reader passes through to the
// caller's catch.
template <typename Dto, typename Reader>
std::vector<Dto> listOf(const Json& object, const char* key, Reader read) {
  std::vector<Dto> out;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return out;
  out.reserve(it->size());
  for (const auto& element : *it) out.push_back(read(element));
  return out;
}

// The answer of a failed task: {"chatId", "error"}.
bool failed(const Json& answer) {
  const auto it = answer.find("error");
  return it != answer.end() && it->is_string();
}

// Ends a failed request. A chat the backend does not know has no page to
// give: asked again it fails again, and a section whose list asks for more
// after each answer would ask without end.
void endFailed(MessageCursor& cursor, const Json& answer) {
  // The phrase is searched for anywhere in the error, so a longer text such as "fetch: chat not
  // found" takes this branch too.
  if (textOf(answer, "error").find("chat not found") != std::string::npos) {
    cursor.setValue("");
  } else {
    // Any other failure leaves the cursor's value as it is, so a later request can start from the
    // same place.
    cursor.clearPending();
  }
}

}  // namespace

// For a chat whose cursor is already initialised nothing is fetched. The event still goes out with
// the chat id and empty lists, so a caller waiting for it is answered either way.
void MessageService::asyncLoadInitialMessagesForChat(const std::string& chatId) {
  if (isChatCursorInitialized(chatId)) {
    auto out = std::make_shared<MessagesLoadedArgs>();
    out->chatId = chatId;
    events_.emit(kEventMessagesLoaded, out);
    return;
  }
  asyncLoadMoreMessagesForChat(chatId, kInitialPageSize);
}

// Starts one page request; the answer is handled by onAsyncLoadMoreMessagesForChat, which moves
// the cursor on. The cursor carries the paging state between the two, so both must look it up by
// the same chat id.
void MessageService::asyncLoadMoreMessagesForChat(const std::string& chatId, std::int64_t limit) {
  if (chatId.empty()) {
    kLog.error("empty chat id", {{"procName", "asyncLoadMoreMessagesForChat"}});
    return;
  }
  try {
    const auto cursor = initOrGetMessageCursor(chatId);
    // When the cursor refuses, the method returns without an event or a log entry, so a caller
    // can't count on one event per call.
    if (!cursor->isFetchable()) return;
    AsyncFetchChatMessagesTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kLoadMoreMessagesSlot);
    arg.chatId = chatId;
    arg.msgCursor = cursor->getValue();
    // The caller's limit is only capped: anything above kMaxPageSize is cut to it, and smaller
    // values pass unchanged.
    arg.limit = std::min(limit, kMaxPageSize);
    // The mark is set before the task starts. Set afterwards, it could land after the answer had
    // already cleared it and leave the cursor pending with no request running.
    cursor->setPending();
    threadpool_.start(std::move(arg), &asyncFetchChatMessagesTask);
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "asyncLoadMoreMessagesForChat"}, {"errDesription", e.what()}});
  }
}

// Pinned messages page through a cursor of their own, so this request can run beside one for
// ordinary messages. The page size is fixed rather than chosen by the caller. The first messages
// answer of a chat also calls this.
void MessageService::asyncLoadPinnedMessagesForChat(const std::string& chatId) {
  if (chatId.empty()) {
    kLog.error("empty chat id", {{"procName", "asyncLoadPinnedMessagesForChat"}});
    return;
  }
  try {
    const auto cursor = initOrGetPinnedMessageCursor(chatId);
    if (!cursor->isFetchable()) return;
    AsyncFetchChatMessagesTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kLoadPinnedMessagesSlot);
    arg.chatId = chatId;
    arg.msgCursor = cursor->getValue();
    arg.limit = kPinnedPageSize;
    cursor->setPending();
    threadpool_.start(std::move(arg), &asyncFetchPinnedChatMessagesTask);
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "asyncLoadPinnedMessagesForChat"}, {"errDesription", e.what()}});
  }
}

// Each way out below emits the loaded event, with empty lists on failure, so a view that waits for
// the answer is released in every case.
void MessageService::onAsyncLoadMoreMessagesForChat(const std::string& response) {
  const Json answer = Json::parse(response, nullptr, false);
  auto out = std::make_shared<MessagesLoadedArgs>();
  if (!answer.is_object()) {
    // Without an object there is no chat id to read, so this event names no chat and no cursor can
    // be released here.
    kLog.info("load more messages response is not a json object");
    events_.emit(kEventMessagesLoaded, out);
    return;
  }
  out->chatId = textOf(answer, "chatId");
  try {
    const auto cursor = initOrGetMessageCursor(out->chatId);
    if (failed(answer)) {
      // The chat keeps its place; scrolling back asks again (a known chat).
      endFailed(*cursor, answer);
      kLog.error("error: ", {{"procName", "onAsyncLoadMoreMessagesForChat"},
                             {"errDesription", textOf(answer, "error")},
                             {"chatId", out->chatId}});
      events_.emit(kEventMessagesLoaded, out);
      return;
    }
    // The first answer of a chat asks for its pins, before its cursor is stored.
    if (cursor->getValue().empty()) asyncLoadPinnedMessagesForChat(out->chatId);
    // With "messagesCursor": "c2" the chat moves on to "c2". Without the key only the pending mark
    // goes and the place is kept. A key of another kind than text stores an empty value.
    if (answer.contains("messagesCursor")) {
      cursor->setValue(textOf(answer, "messagesCursor"));
    } else {
      cursor->clearPending();
    }
    out->messages = listOf<MessageDto>(answer, "messages", toMessageDto);
    // Runs before the event, so listeners receive messages that have already been through the
    // replacement.
    bulkReplacePubKeysWithDisplayNames(out->messages);
    out->reactions = listOf<ReactionDto>(answer, "reactions", toReactionDto);
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "onAsyncLoadMoreMessagesForChat"}, {"errDesription", e.what()}});
    // An exception can come halfway, for example from a reaction after the messages were filled.
    // Clearing both lists keeps a partial page out of the event.
    out->messages.clear();
    out->reactions.clear();
  }
  events_.emit(kEventMessagesLoaded, out);
}

// Follows the same course as the messages handler with the pinned cursor and its own event, and
// likewise emits on each way out.
void MessageService::onAsyncLoadPinnedMessagesForChat(const std::string& response) {
  const Json answer = Json::parse(response, nullptr, false);
  auto out = std::make_shared<PinnedMessagesLoadedArgs>();
  if (!answer.is_object()) {
    kLog.info("load pinned messages response is not a json object");
    events_.emit(kEventPinnedMessagesLoaded, out);
    return;
  }
  out->chatId = textOf(answer, "chatId");
  try {
    const auto cursor = initOrGetPinnedMessageCursor(out->chatId);
    if (failed(answer)) {
      endFailed(*cursor, answer);
      kLog.error("error: ", {{"procName", "onAsyncLoadPinnedMessagesForChat"},
                             {"errDesription", textOf(answer, "error")},
                             {"chatId", out->chatId}});
      events_.emit(kEventPinnedMessagesLoaded, out);
      return;
    }
    // The key's presence chooses between moving on and staying: a new value replaces the old one,
    // while an answer without it only ends the pending state.
    if (answer.contains("pinnedMessagesCursor")) {
      cursor->setValue(textOf(answer, "pinnedMessagesCursor"));
    } else {
      cursor->clearPending();
    }
    out->pinnedMessages = listOf<PinnedMessageDto>(answer, "pinnedMessages", toPinnedMessageDto);
    // The count is assigned, not added: an answer with three pins sets it to 3 whatever it was. A
    // failed answer has returned before this line and leaves the count alone.
    numOfPinnedMessagesPerChat_[out->chatId] =
        static_cast<std::int64_t>(out->pinnedMessages.size());
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "onAsyncLoadPinnedMessagesForChat"}, {"errDesription", e.what()}});
    // Drops whatever was read before the exception, so the event carries the chat id with an empty
    // list.
    out->pinnedMessages.clear();
  }
  events_.emit(kEventPinnedMessagesLoaded, out);
}

}  // namespace velkor::message
