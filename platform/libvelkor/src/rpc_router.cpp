/*
 * Turns the text of a JSON-RPC request into a method call and its outcome into a reply text.
 * handleRpcRequest checks the request, lets the test controls answer first, and otherwise hands
 * over to Backend::callMethod. That looks the method up in two tables: handlers of the first run
 * without the backend's mutex, those of the second while holding it. The request's chain id
 * travels beside the parameters in a thread-local value.
 */
#include "rpc_router.h"

#include "backend.h"
#include "test_controls.h"

namespace velkor::standin {

// Built on first use and constant afterwards; C++ initialises a local static once even when
// threads race, so later lookups need no lock.
const RpcTable& rpcTable() {
  static const RpcTable table = [] {
    RpcTable t;
    addAccountMethods(t);
    addSettingsMethods(t);
    addMessengerMethods(t);
    addBrowserMethods(t);
    addGifMethods(t);
    addNodeMethods(t);
    addChatMethods(t);
    addMessageMethods(t);
    addContactMethods(t);
    addActivityCenterMethods(t);
    addCommunityMethods(t);
    return t;
  }();
  return table;
}

namespace {

// Handlers registered here run without the backend's mutex, possibly several at once, so they must
// guard the shared state they touch themselves.
const RpcTable& unlockedRpcTable() {
  static const RpcTable table = [] {
    RpcTable t;
    addWalletMethods(t);
    addCommunityCheckMethods(t);
    addProviderMethods(t);
    addLinkPreviewMethods(t);
    return t;
  }();
  return table;
}

// One value per thread, so requests handled at the same time on different threads don't see each
// other's chain id. Work passed to another thread doesn't inherit it.
thread_local std::optional<std::int64_t> currentEnvelopeChainId;

}  // namespace

std::optional<std::int64_t> envelopeChainId() { return currentEnvelopeChainId; }

// The unlocked table is searched first and wins if a name is in both. An unknown method throws
// before the mutex is taken, so it never waits for a running call.
Json Backend::callMethod(const std::string& method, const Json& params) {
  if (const auto it = unlockedRpcTable().find(method); it != unlockedRpcTable().end())
    return it->second(*this, params);
  const auto& table = rpcTable();
  const auto it = table.find(method);
  if (it == table.end()) throw ApiError("method not found: " + method, -32601);
  std::lock_guard lock(mutex_);
  return it->second(*this, params);
}

namespace {

std::string reply(std::int64_t id, Json result) {
  // Moved in: a page of messages is not copied once more.
  Json out{{"jsonrpc", "2.0"}, {"id", id}};
  out["result"] = std::move(result);
  return dump(out);
}

std::string errorReplyRpc(std::int64_t id, std::int64_t code, const std::string& message) {
  return dump(
      Json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

}  // namespace

// Ordinary failures come back as error replies carrying the request's id where it could be read.
std::string handleRpcRequest(const char* request) {
  Json req;
  try {
    // A null request is parsed as an empty text, which is not valid JSON, so it ends in the parse
    // error with id 0.
    req = Json::parse(request == nullptr ? "" : request);
  } catch (const nlohmann::json::exception&) {
    return errorReplyRpc(0, -32700, "parse error: the request is not valid JSON");
  }
  // Read before the other checks so that their errors can carry it: {"id": 7} without a method is
  // answered with -32600 and id 7. An absent or non-integer id is answered as 0.
  std::int64_t id = 0;
  if (req.is_object()) {
    const auto idIt = req.find("id");
    if (idIt != req.end() && idIt->is_number_integer()) id = idIt->get<std::int64_t>();
  }
  if (!req.is_object() || !req.contains("method") || !req["method"].is_string()) {
    return errorReplyRpc(id, -32600, "invalid request: \"method\" must be a text");
  }
  const std::string method = req["method"].get<std::string>();
  Json params = Json::array();
  // An explicit null counts as no parameters, the same as leaving the member out.
  if (req.contains("params") && !req["params"].is_null()) params = req["params"];
  if (!params.is_array())
    return errorReplyRpc(id, -32602, "invalid params: \"params\" must be an array");

  // Cleared first because a thread serves many requests: without this, one lacking a chainId would
  // inherit that of the request before it.
  currentEnvelopeChainId.reset();
  if (const auto chainId = req.find("chainId");
      chainId != req.end() && chainId->is_number_integer())
    currentEnvelopeChainId = chainId->get<std::int64_t>();
  auto& controls = TestControls::instance();
  // A prepared failure comes before a prepared result, and both before the backend, which then
  // isn't called at all.
  if (auto failure = controls.takeFailure(method))
    return errorReplyRpc(id, failure->code, failure->message);
  // A setting's own switch: "settings_saveSetting:<key>".
  if (method == "settings_saveSetting" && !params.empty() && params[0].is_string()) {
    // With "currency" as the first parameter, the name asked for is
    // "settings_saveSetting:currency", so a test can fail one setting and let others through.
    if (auto failure = controls.takeFailure(method + ":" + params[0].get<std::string>()))
      return errorReplyRpc(id, failure->code, failure->message);
  }
  if (auto canned = controls.takeResult(method)) {
    // Parsed without exceptions, since this stands outside the try block below; bad text shows as
    // a discarded value instead.
    Json result = Json::parse(*canned, nullptr, false);
    if (result.is_discarded()) return errorReplyRpc(id, -32603, "canned result is not valid JSON");
    return reply(id, std::move(result));
  }
  // An ApiError keeps its own code, such as -32602 from the parameter helpers; other standard
  // exceptions become -32603.
  try {
    return reply(id, Backend::instance().callMethod(method, params));
  } catch (const ApiError& e) {
    return errorReplyRpc(id, e.code(), e.what());
  } catch (const std::exception& e) {
    return errorReplyRpc(id, -32603, std::string("internal error: ") + e.what());
  }
}

}  // namespace velkor::standin
