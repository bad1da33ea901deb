// Browser methods: bookmarks, dapp permissions and the web3 provider.
#include <chrono>
#include <cstdio>
#include <optional>

#include "backend.h"
#include "chain_reads.h"
#include "dapp_signer.h"
#include "rpc_params.h"
#include "rpc_router.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hashes.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin {

namespace {

using rpc::param;
using rpc::textParam;

constexpr const char* kBookmarks = "browser/bookmarks";
constexpr const char* kPermissions = "browser/dapp-permissions";

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Json stored(Backend& b, const char* name) {
  return b.data(b.db(), b.session().keyUid, name).value_or(Json::array());
}
void store(Backend& b, const char* name, const Json& value) {
  b.putData(b.db(), b.session().keyUid, name, value);
}

// The image a page would show for itself: its origin's icon.
std::string iconOf(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return "";
  const auto end = url.find('/', scheme + 3);
  return url.substr(0, end) + "/favicon.ico";
}

Json bookmarkParam(const Json& params, std::size_t i) {
  const Json& p = param(params, i);
  if (!p.is_object()) throw ApiError("bookmark must be an object", rpc::kInvalidParams);
  const std::string url = requireText(p, "url");
  if (url.empty()) throw ApiError("bookmark url is empty", rpc::kInvalidParams);
  const std::string image = textMember(p, "imageUrl");
  return Json{{"url", url},
              {"name", textMember(p, "name")},
              {"imageUrl", image.empty() ? iconOf(url) : image},
              {"removed", false},
              {"deletedAt", 0}};
}

// Index of the live bookmark with the url, or -1.
long findBookmark(const Json& list, const std::string& url) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].value("url", "") == url && !list[i].value("removed", false))
      return static_cast<long>(i);
  }
  return -1;
}

void putBookmark(Json& list, const Json& bookmark) {
  const std::string url = bookmark["url"];
  for (auto& entry : list) {
    if (entry.value("url", "") == url) {
      entry = bookmark;
      return;
    }
  }
  list.push_back(bookmark);
}

Json getBookmarks(Backend& b, const Json&) { return stored(b, kBookmarks); }

Json addBookmark(Backend& b, const Json& params) {
  const Json bookmark = bookmarkParam(params, 0);
  Json list = stored(b, kBookmarks);
  putBookmark(list, bookmark);
  store(b, kBookmarks, list);
  return bookmark;
}

// A removal is kept as a deleted entry, as synced devices need to learn it.
Json removeBookmark(Backend& b, const Json& params) {
  const std::string url = textParam(params, 0);
  Json list = stored(b, kBookmarks);
  const long at = findBookmark(list, url);
  if (at < 0) throw ApiError("bookmark not found: " + url);
  list[at]["removed"] = true;
  list[at]["deletedAt"] = nowSeconds();
  store(b, kBookmarks, list);
  return nullptr;
}

Json updateBookmark(Backend& b, const Json& params) {
  const std::string oldUrl = textParam(params, 0);
  const Json bookmark = bookmarkParam(params, 1);
  Json list = stored(b, kBookmarks);
  const long at = findBookmark(list, oldUrl);
  if (at < 0) throw ApiError("bookmark not found: " + oldUrl);
  list.erase(static_cast<std::size_t>(at));
  putBookmark(list, bookmark);
  store(b, kBookmarks, list);
  return bookmark;
}

Json getDappPermissions(Backend& b, const Json&) { return stored(b, kPermissions); }

Json addDappPermissions(Backend& b, const Json& params) {
  const Json& p = param(params, 0);
  if (!p.is_object()) throw ApiError("dapp permissions must be an object", rpc::kInvalidParams);
  const std::string dapp = requireText(p, "dapp");
  const std::string address = requireText(p, "address");
  if (dapp.empty()) throw ApiError("dapp name is empty", rpc::kInvalidParams);
  const auto permissions = p.find("permissions");
  if (permissions == p.end() || !permissions->is_array()) {
    throw ApiError("\"permissions\" must be an array of texts", rpc::kInvalidParams);
  }
  for (const auto& permission : *permissions) {
    if (!permission.is_string())
      throw ApiError("\"permissions\" must be an array of texts", rpc::kInvalidParams);
  }
  Json list = stored(b, kPermissions);
  const Json entry = {{"dapp", dapp}, {"address", address}, {"permissions", *permissions}};
  bool replaced = false;
  for (auto& existing : list) {
    if (existing.value("dapp", "") == dapp && existing.value("address", "") == address) {
      existing = entry;
      replaced = true;
    }
  }
  if (!replaced) list.push_back(entry);
  store(b, kPermissions, list);
  return nullptr;
}

Json deleteDappPermissions(Backend& b, const Json& params) {
  const std::string dapp = textParam(params, 0);
  const std::string address = textParam(params, 1);
  Json list = stored(b, kPermissions);
  Json kept = Json::array();
  for (const auto& entry : list) {
    if (entry.value("dapp", "") != dapp || entry.value("address", "") != address)
      kept.push_back(entry);
  }
  store(b, kPermissions, kept);
  return nullptr;
}

std::string dappsAddress(Backend& b) {
  auto& s = b.session();
  const auto value = b.setting(b.db(), s.keyUid, "dapps-address", s.dataKey);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// Whether the dapp holds the permission for the address sites see: a grant
// for another account of the wallet does not answer for this one.
bool permissionGranted(Backend& b, const std::string& dapp, const std::string& permission) {
  const std::string address = wallet::lower(dappsAddress(b));
  if (address.empty()) return false;
  for (const auto& entry : stored(b, kPermissions)) {
    if (entry.value("dapp", "") != dapp || !entry.contains("permissions")) continue;
    if (wallet::lower(entry.value("address", "")) != address) continue;
    for (const auto& p : entry["permissions"]) {
      if (p == permission) return true;
    }
  }
  return false;
}

// What a page is given of a node's error data: hex bytes (a call's revert
// reason or custom error), as nodes give them or inside ganache's object of
// an estimate, up to as many bytes as a page may hand a call.
struct ErrorData {
  Json data;
  std::size_t bytes = 0;  // of data too long to hand on; 0 otherwise
};
ErrorData pageErrorData(const Json& data) {
  const Json* hex = &data;
  if (data.is_object() && data.contains("result")) hex = &data["result"];
  if (!hex->is_string()) return {};
  const std::string& text = hex->get_ref<const std::string&>();
  if (!text.starts_with("0x") || text.size() % 2 != 0 ||
      text.find_first_not_of("0123456789abcdefABCDEF", 2) != std::string::npos) {
    return {};
  }
  const std::size_t bytes = (text.size() - 2) / 2;
  if (bytes > kMaxCallDataBytes) return {nullptr, bytes};
  return {*hex, 0};
}

// A revert as nodes commonly answer it and libraries read it: code 3,
// "execution reverted" and the reason text where there is one. The local
// nodes say "VM Exception while processing transaction: revert <reason>";
// nothing else they end a call with (out of gas, say) is a revert.
constexpr int kExecutionReverted = 3;
std::optional<std::string> revertMessage(const std::string& message) {
  constexpr std::string_view kLocal = "VM Exception while processing transaction: revert";
  if (message.starts_with("execution reverted")) return message;
  if (!message.starts_with(kLocal)) return std::nullopt;
  std::string reason = message.substr(kLocal.size());
  if (!reason.empty() && !reason.starts_with(' ')) return std::nullopt;
  if (reason.starts_with(' ')) reason.erase(0, 1);
  return reason.empty() ? "execution reverted" : "execution reverted: " + reason;
}

Json errorAnswer(const ApiError& e) {
  Json error = {{"code", e.code()}, {"message", e.what()}};
  const ErrorData data = pageErrorData(e.data());
  if (!data.data.is_null()) {
    if (const auto reverted = revertMessage(e.what())) {
      error = {{"code", kExecutionReverted}, {"message", *reverted}, {"data", data.data}};
    } else {
      error["data"] = data.data;
    }
  } else if (data.bytes > 0) {
    error["message"] = std::string(e.what()) + " (its data of " + std::to_string(data.bytes) +
                       " bytes is more than a page is given)";
  }
  return error;
}

// A web3 call of a page, answered as the node would answer it: the chain's
// reads go to the browser's chain once their parameters read; the accounts
// and signing answer only a page whose origin holds the "web3" grant, as the
// app's own gate does. Nothing else that signs or spends is offered.
Json web3Call(Backend& b, const Json& payload, const std::string& origin) {
  bool connected = false;
  std::string address;
  {
    std::lock_guard lock(b.mutex());
    connected = !origin.empty() && permissionGranted(b, origin, "web3");
    address = dappsAddress(b);
  }
  const Json id = payload.contains("id") ? payload["id"] : Json(nullptr);
  const std::string method = textMember(payload, "method");
  Json reply = {{"jsonrpc", "2.0"}, {"id", id}};
  const std::int64_t chainId = intMember(payload, "chainId", 1);
  const Json params = payload.contains("params") ? payload["params"] : Json::array();
  try {
    if (method == "eth_chainId") {
      char hex[32];
      std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(chainId));
      reply["result"] = hex;
    } else if (method == "net_version") {
      reply["result"] = std::to_string(chainId);
    } else if (method == "eth_accounts" || method == "eth_requestAccounts") {
      reply["result"] = connected ? Json::array({address}) : Json::array();
    } else if (method == "eth_coinbase") {
      reply["result"] = connected ? Json(address) : Json(nullptr);
    } else if (method == "web3_clientVersion") {
      reply["result"] = "VelkorStandIn/v0.1.0";
    } else if (method == "personal_sign" || method == "eth_sendTransaction") {
      if (!connected) throw ApiError("the page is not connected to this account", 4100);
      if (!params.is_array()) throw ApiError("params must be a list", rpc::kInvalidParams);
      const std::string password = textMember(payload, "password");
      if (method == "personal_sign") {
        if (params.size() > 1 && params[1].is_string() &&
            wallet::lower(params[1].get<std::string>()) != wallet::lower(address)) {
          throw ApiError("the message is not for the connected account");
        }
        const std::string message =
            !params.empty() && params[0].is_string() ? params[0].get<std::string>() : "";
        reply["result"] = personalSign(b, address, message, password);
      } else {
        reply["result"] =
            sendDappTransaction(b, address, params.empty() ? Json() : params[0], chainId, password);
      }
    } else {
      reply["result"] = checkedChainRead(chainId, method, params);
    }
  } catch (const ApiError& e) {
    reply.erase("result");
    reply["error"] = errorAnswer(e);
  } catch (const std::exception& e) {
    reply.erase("result");
    reply["error"] = {{"code", -32000}, {"message", e.what()}};
  }
  return reply;
}

// [request type, request, origin]: the origin is the host of the page the
// app shows (optional). A permission follows that origin only, never the
// "hostname" the page writes into its own request: a page could name any.
// A web3 call carries the origin the browser's screens wrote beside the
// page's payload, from the address they show. It runs without the backend's
// lock, taking it only to read the profile: a page's read may keep a node
// busy, and nothing else of the profile waits for that.
Json processRequest(Backend& b, const Json& params) {
  const std::string type = textParam(params, 0);
  const std::string origin = params.is_array() && params.size() > 2 ? textParam(params, 2) : "";
  const Json& request = param(params, 1);
  if (!request.is_object())
    throw ApiError("provider request must be an object", rpc::kInvalidParams);
  if (type == "web3-send-async-read-only") {
    const auto payload = request.find("payload");
    if (payload == request.end() || !payload->is_object()) {
      throw ApiError("provider request needs a \"payload\" object", rpc::kInvalidParams);
    }
    return web3Call(b, *payload, origin.empty() ? textMember(request, "origin") : origin);
  }
  if (type == "api-request") {
    const std::string permission = textMember(request, "permission");
    std::lock_guard lock(b.mutex());
    const bool allowed = !origin.empty() && permissionGranted(b, origin, permission);
    Json data = nullptr;
    if (allowed && permission == "web3") data = Json::array({dappsAddress(b)});
    return Json{{"type", "api-response"},
                {"isAllowed", allowed},
                {"permission", permission},
                {"messageId", request.contains("messageId") ? request["messageId"] : Json(nullptr)},
                {"data", data}};
  }
  throw ApiError("unknown provider request type: " + type, rpc::kInvalidParams);
}

}  // namespace

void addBrowserMethods(RpcTable& t) {
  t["browsers_getBookmarks"] = getBookmarks;
  t["zuvoext_addBookmark"] = addBookmark;
  t["zuvoext_removeBookmark"] = removeBookmark;
  t["zuvoext_updateBookmark"] = updateBookmark;
  t["permissions_getDappPermissions"] = getDappPermissions;
  t["permissions_addDappPermissions"] = addDappPermissions;
  t["permissions_deleteDappPermissionsByNameAndAddress"] = deleteDappPermissions;
}

void addProviderMethods(RpcTable& unlocked) {
  unlocked["provider_processRequest"] = processRequest;
}

}  // namespace velkor::standin
