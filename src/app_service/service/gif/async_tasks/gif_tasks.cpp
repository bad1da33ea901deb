/*
 * Does the GIF work of the pool workers: a provider query and the loads of recent and favourite
 * GIFs. Each task decodes its argument, calls the backend and passes a JSON answer to
 * core::finish. Exceptions from the backend work become an answer with an error text; an argument
 * that does not decode ends the task without any answer.
 */
#include <exception>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/gif/async_tasks/gif_task_args.h"
#include "app_service/service/gif/dto/gif_dto.h"
#include "backend/gif/gif.h"
#include "logging/logger.h"

namespace velkor::gif {

namespace {

const logging::Logger kLog{"gif-service"};
// The failed query's line carries no topic.
const logging::Logger kQueryLog{""};

Json runQuery(const AsyncTenorQueryArg& arg) {
  // The key has to reach the backend ahead of the fetch; it is sent only when the argument says
  // none is set.
  if (!arg.apiKeySet) (void)backend::gif::setTenorAPIKey(arg.apiKey);
  // A missing result becomes null and fails the string check below.
  const Json result = backend::gif::fetchGifs(arg.query).result.value_or(Json());
  if (!result.is_string()) throw std::runtime_error("the GIF provider's answer is not a text");
  // The backend's result is a string that itself holds JSON. With exceptions turned off, broken
  // text yields a discarded value, reported by the next line.
  const Json response = Json::parse(result.get<std::string>(), nullptr, false);
  if (response.is_discarded()) throw std::runtime_error("the GIF provider's answer is not JSON");
  // For an answer that is not an object the iterator is only a filler; the check below asks
  // is_object first.
  const auto results = response.is_object() ? response.find("results") : response.end();
  if (!response.is_object() || results == response.end())
    throw std::runtime_error("key not found: results");
  if (!results->is_array()) throw std::runtime_error("\"results\" is not an array");
  // Starts as an array, so a query without hits answers [] and not null.
  Json items = Json::array();
  for (const auto& element : *results) {
    // One unreadable GIF does not cost the user the rest of the results.
    try {
      items.push_back(codecs::toJson(tenorToGifDto(element)));
    } catch (const std::exception& e) {
      kLog.warn("skipping an unreadable GIF", {{"error", e.what()}});
    }
  }
  return items;
}

// The answer of a load: the backend's reply in the RpcResponse form, or the
// same form with the failure in "error" so the service always hears back.
Json loadAnswer(backend::RpcResponse (*load)()) {
  try {
    const backend::RpcResponse response = load();
    return Json{{"jsonrpc", response.jsonrpc},
                {"result", response.result.value_or(Json())},
                {"id", response.id},
                {"error", nullptr}};
  } catch (const std::exception& e) {
    // Carries the same four keys as a successful load, so a reader can tell the two apart by
    // whether "error" is null.
    return Json{{"jsonrpc", "2.0"},
                {"result", nullptr},
                {"id", 0},
                {"error", {{"code", -1}, {"message", e.what()}}}};
  }
}

}  // namespace

void asyncTenorQuery(const std::string& argText) {
  const auto arg = core::decode<AsyncTenorQueryArg>(argText);
  if (!arg) return;
  try {
    const Json items = runQuery(*arg);
    core::finish(*arg, Json{{"items", items},
                            {"event", arg->event},
                            {"errorEvent", arg->errorEvent},
                            {"error", ""}});
  } catch (const std::exception& e) {
    kQueryLog.error(
        "error: ",
        {{"procName", "asyncTenorQuery"}, {"query", arg->query}, {"errDesription", e.what()}});
    // This answer has no "items", so a receiver must look at "error" first, which is an empty text
    // on success. Both event names go back unchanged in either case.
    core::finish(*arg,
                 Json{{"error", e.what()}, {"event", arg->event}, {"errorEvent", arg->errorEvent}});
  }
}

void recentGifsLoadTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetRecentGifsTaskArg>(argText);
  if (arg) core::finish(*arg, loadAnswer(&backend::gif::getRecentGifs));
}

void favoriteGifsLoadTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetFavoriteGifsTaskArg>(argText);
  if (arg) core::finish(*arg, loadAnswer(&backend::gif::getFavoriteGifs));
}

}  // namespace velkor::gif
