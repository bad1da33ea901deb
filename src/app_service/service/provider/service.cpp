/*
 * Takes dapp requests from the browser, gives each a number and hands it to a pool worker, then
 * turns the worker's answer into an event. `postMessage` returns before the answer is handled;
 * both worker answers and refusals arrive as text in `postMessageResolved`, which emits the event.
 * The request id is what joins the two halves.
 */
#include "app_service/service/provider/service.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/provider/async_tasks/post_message_task_arg.h"
#include "app_service/service/provider/page_request.h"
#include "qml_bridge/logic/signal_handler.h"

namespace velkor::provider {

namespace {

using Json = nlohmann::ordered_json;

// A missing member, one of another type or a non-object all give the empty text.
std::string textMember(const Json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const qml::BridgedType<ProviderService>& ProviderService::bridgedType() {
  using B = qml::BridgedType<ProviderService>;
  // The slot name must equal the text that `postMessage` uses for refusals and for the task's
  // slot, as answers are delivered by name.
  static const B type{
      "Service",
      qml::QObject::staticMetaObject(),
      {},
      {B::slot("postMessageResolved", &ProviderService::postMessageResolved, {"response"})},
      {}};
  return type;
}

ProviderService::ProviderService(core::EventEmitter& events, core::ThreadPool& threadpool,
                                 EnsResourceLookup ensLookup)
    : events_(events), threadpool_(threadpool), ensLookup_(std::move(ensLookup)) {}

std::int64_t ProviderService::postMessage(const std::string& payloadMethod,
                                          const std::string& requestType,
                                          const std::string& message) {
  // Incremented before use, so the first request gets 1 and the 0 in the event arguments never
  // equals an issued id.
  const std::int64_t requestId = ++lastRequestId_;
  // Answered through the same queued road as every other request.
  const auto refuse = [&](std::string_view reason) {
    // Mirrors the task's answer: "result" is itself dumped to text. The id is null because no
    // parsed payload is at hand.
    const Json answer = {{"payloadMethod", payloadMethod},
                         {"result", Json{{"jsonrpc", "2.0"},
                                         {"id", nullptr},
                                         {"error", {{"code", -32700}, {"message", reason}}}}
                                        .dump()},
                         {"chainId", ""},
                         {"requestId", requestId}};
    qml::signal_handler(vptr(), answer.dump(), "postMessageResolved");
    return requestId;
  };
  PageRequest request = readPageRequest(message);
  if (!request.refusal.empty()) return refuse(request.refusal);
  PostMessageTaskArg arg;
  arg.payloadMethod = payloadMethod;
  arg.requestType = requestType;
  arg.message = std::move(request.message);
  arg.requestId = requestId;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "postMessageResolved";
  threadpool_.start(std::move(arg), &postMessageTask);
  return requestId;
}

void ProviderService::postMessageResolved(const std::string& response) {
  // Parsing does not throw here; unreadable text gives empty members and request id 0, and the
  // event is still emitted.
  const Json parsed = Json::parse(response, nullptr, false);
  auto args = std::make_shared<ProviderPostMessageArgs>();
  args->payloadMethod = textMember(parsed, "payloadMethod");
  args->result = textMember(parsed, "result");
  args->chainId = textMember(parsed, "chainId");
  if (parsed.is_object()) {
    if (const auto it = parsed.find("requestId"); it != parsed.end() && it->is_number_integer()) {
      args->requestId = it->get<std::int64_t>();
    }
  }
  events_.emit(kEventProviderSignalOnPostMessage, args);
}

EnsResourceUrl ProviderService::ensResourceURL(const std::string& ens,
                                               const std::string& url) const {
  std::array<std::string, 3> resource;
  // With no lookup connected the three texts stay empty, which leads to the unresolved answer
  // below.
  if (ensLookup_) resource = ensLookup_(ens);
  auto& [scheme, host, path] = resource;
  // The host alone decides. A lookup of ("https", "h", "/p") gives host "h", path "/p" and
  // resolved true; an empty host gives the url itself as host, with "https" and no path.
  if (!host.empty()) return {url, host, scheme, path, true};
  return {url, url, "https", "", false};
}

}  // namespace velkor::provider
