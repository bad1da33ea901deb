// Searching messages across communities and chats.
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

// What tells one search from another: its scope and its term.
std::string searchKey(const Json& communityIds, const Json& chatIds, const Json& term) {
  // Nesting the parts in one JSON array keeps them apart: community "a", no chats and the term
  // "hi" give [["a"],[],"hi"], which differs from the same id given as a chat.
  return Json::array({communityIds, chatIds, term}).dump();
}

}  // namespace

// Checks the input, remembers the search as the latest and hands it to the thread pool; the answer
// comes back through onAsyncSearchMessages. Refused input and a failed start are only logged, and
// no event is emitted for them.
void MessageService::asyncSearchMessages(const std::vector<std::string>& communityIds,
                                         const std::vector<std::string>& chatIds,
                                         const std::string& searchTerm, bool caseSensitive) {
  // One empty list is fine; only a search with no scope at all is refused.
  if (communityIds.empty() && chatIds.empty()) {
    kLog.error("either community ids or chat ids or both must be set",
               {{"procName", "asyncSearchMessages"}});
    return;
  }
  if (searchTerm.empty()) {
    kLog.error("the searched term cannot be empty", {{"procName", "asyncSearchMessages"}});
    return;
  }
  try {
    AsyncSearchMessagesInChatsAndCommunitiesTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = std::string(kSearchMessagesSlot);
    arg.communityIds = communityIds;
    arg.chatIds = chatIds;
    arg.searchTerm = searchTerm;
    arg.caseSensitive = caseSensitive;
    // Recorded before the task starts, so that its answer is compared with this search and not
    // with the one before.
    latestSearch_ = searchKey(communityIds, chatIds, searchTerm);
    threadpool_.start(std::move(arg), &asyncSearchMessagesTask);
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"procName", "asyncSearchMessages"}, {"errDesription", e.what()}});
  }
}

void MessageService::onAsyncSearchMessages(const std::string& response) {
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so takes the error path below.
  const Json answer = Json::parse(response, nullptr, false);
  if (!answer.is_object()) {
    finishAsyncSearchMessagesWithError("", "search messages response is not an json object");
    return;
  }
  // An answer to an earlier search would overwrite the newer one's results.
  const auto echoed = [&](const char* key) { return answer.contains(key) ? answer[key] : Json(); };
  // A field the answer lacks counts as null, so an answer echoing none of the three gives
  // [null,null,null] and matches no started search. Before the first search there is nothing to
  // compare with and the check is skipped.
  if (latestSearch_ && searchKey(echoed("communityIds"), echoed("chatIds"), echoed("searchTerm")) !=
                           *latestSearch_) {
    kLog.info("dropping the answer to an earlier search", {{"procName", "onAsyncSearchMessages"}});
    return;
  }
  // The presence of the key alone marks a failure; an error that is not a string is logged as its
  // JSON text.
  if (const auto error = answer.find("error"); error != answer.end()) {
    finishAsyncSearchMessagesWithError(
        "", error->is_string() ? error->get<std::string>() : error->dump());
    return;
  }
  const auto outer = answer.find("messages");
  if (outer == answer.end()) {
    finishAsyncSearchMessagesWithError(
        "", "search messages response doesn't contain messages property");
    return;
  }
  // The list sits one level down, as in {"messages":{"messages":[...]}}.
  const auto inner = outer->is_object() ? outer->find("messages") : outer->end();
  if (!outer->is_object() || inner == outer->end()) {
    finishAsyncSearchMessagesWithError("",
                                       "search messages response doesn't contain messages array");
    return;
  }
  // Null is accepted as "nothing found": it skips the loop below and emits an empty list without
  // logging an error.
  if (!inner->is_array() && !inner->is_null()) {
    finishAsyncSearchMessagesWithError(
        "", "expected messages json array is neither of JArray nor JNull type");
    return;
  }
  auto out = std::make_shared<MessagesArgs>();
  if (inner->is_array()) {
    for (const auto& element : *inner) out->messages.push_back(toMessageDto(element));
  }
  events_.emit(kEventSearchMessagesLoaded, out);
}

// Logs the error and still emits the loaded event, with no messages, so listeners see the search
// end. They get the same event as for a search without hits.
void MessageService::finishAsyncSearchMessagesWithError(const std::string& chatId,
                                                        const std::string& errorMessage) {
  kLog.error("error: ", {{"procName", "onAsyncSearchMessages"}, {"errDescription", errorMessage}});
  auto out = std::make_shared<MessagesArgs>();
  out->chatId = chatId;
  events_.emit(kEventSearchMessagesLoaded, out);
}

}  // namespace velkor::message
