/*
 * Runs one dapp request on a pool worker: it decodes the task argument, calls the backend's
 * provider and sends one JSON object back to the waiting slot. Success and failure meet in the
 * same `core::finish` call, so the receiver reads one shape, with "result" holding JSON as text.
 */
#include <exception>
#include <stdexcept>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/provider/async_tasks/post_message_task_arg.h"
#include "backend/provider/provider.h"

namespace velkor::provider {

namespace {

using Json = nlohmann::ordered_json;

// With the `replace` handler, invalid UTF-8 becomes a replacement character instead of an
// exception, which matters in `failureResult`, called from a catch block.
std::string compact(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The "chainId" of a read-only request's payload as compact JSON text.
std::string readOnlyChainId(const Json& message) {
  const auto payload = message.is_object() ? message.find("payload") : message.end();
  if (!message.is_object() || payload == message.end() || !payload->is_object()) {
    throw std::invalid_argument("the request has no payload");
  }
  const auto chainId = payload->find("chainId");
  if (chainId == payload->end())
    throw std::invalid_argument("the request's payload has no chainId");
  // The JSON form is kept: the number 1 gives 1, while a string keeps its quotes.
  return compact(*chainId);
}

// What a page gets for a request that could not be carried out: a JSON-RPC
// error answering the payload's id. The reason never quotes the request.
std::string failureResult(const Json& message, const std::string& reason) {
  // Stays null when the payload or its id is absent; otherwise the id is copied with its JSON
  // type.
  Json id = nullptr;
  if (message.is_object()) {
    if (const auto payload = message.find("payload");
        payload != message.end() && payload->is_object()) {
      if (const auto it = payload->find("id"); it != payload->end()) id = *it;
    }
  }
  return compact(
      Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", -32603}, {"message", reason}}}});
}

}  // namespace

void postMessageTask(const std::string& argText) {
  const auto arg = core::decode<PostMessageTaskArg>(argText);
  // The receiver, the slot and the request id all come from the decoded argument.
  if (!arg) return;
  std::string chainId;
  std::string result;
  try {
    // Read before the call, so a read-only request without a chainId never reaches the backend.
    if (arg->requestType == backend::provider::kReadOnlyRequestType)
      chainId = readOnlyChainId(arg->message);
    const backend::RpcResponse response =
        backend::provider::providerRequest(arg->requestType, compact(arg->message));
    // An answer without a result becomes the text null.
    result = compact(response.result.value_or(Json()));
  } catch (const std::exception& e) {
    result = failureResult(arg->message, e.what());
  }
  core::finish(*arg, Json{{"payloadMethod", arg->payloadMethod},
                          {"result", result},
                          {"chainId", chainId},
                          {"requestId", arg->requestId}});
}

}  // namespace velkor::provider
