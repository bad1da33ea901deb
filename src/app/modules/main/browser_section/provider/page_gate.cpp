/*
 * Sorts a page's web3 methods by what they need, reads fields out of its request, builds the
 * JSON-RPC answers, and decides which addresses may be loaded or requested. The functions share no
 * state and can be called in any order. The readers take JSON of any shape and give an empty value
 * where a field is absent or of another type.
 */
#include "app/modules/main/browser_section/provider/page_gate.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "qml_bridge/logic/url_helpers.h"

namespace velkor::browser_section {

namespace {

constexpr std::array<std::string_view, 3> kAccountMethods{"eth_accounts", "eth_requestAccounts",
                                                          "eth_coinbase"};
// Also what the wallet does not offer: none of them reaches the chain
// without the person's dialog.
constexpr std::array<std::string_view, 8> kSigningMethods{
    "personal_sign",        "eth_sign",
    "eth_signTypedData",    "eth_signTypedData_v3",
    "eth_signTypedData_v4", "eth_sendTransaction",
    "eth_signTransaction",  "eth_sendRawTransaction"};

std::string lowered(std::string_view text) {
  std::string out(text);
  // The parameter is unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool isLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  return host.rfind("127.", 0) == 0 && std::all_of(host.begin(), host.end(), [](char c) {
           return c == '.' || std::isdigit(static_cast<unsigned char>(c));
         });
}

// The id of a request's payload, which its answer carries.
PageJson payloadId(const PageJson& message) {
  // A message without a readable payload or id is answered with a null id, so both answer builders
  // still give a complete JSON-RPC object.
  if (!message.is_object()) return nullptr;
  const auto payload = message.find("payload");
  if (payload == message.end() || !payload->is_object()) return nullptr;
  const auto it = payload->find("id");
  return it != payload->end() ? *it : PageJson(nullptr);
}

}  // namespace

// Names are compared whole and case-sensitively. A method on neither list, the empty name
// included, comes out as Nothing, so a new method that needs the person must be added to a list
// above.
MethodNeed methodNeed(std::string_view method) {
  if (std::find(kSigningMethods.begin(), kSigningMethods.end(), method) != kSigningMethods.end()) {
    return MethodNeed::Authentication;
  }
  if (std::find(kAccountMethods.begin(), kAccountMethods.end(), method) != kAccountMethods.end()) {
    return MethodNeed::Permission;
  }
  return MethodNeed::Nothing;
}

std::string requestMethod(const PageJson& message) {
  if (!message.is_object()) return {};
  const auto payload = message.find("payload");
  if (payload == message.end() || !payload->is_object()) return {};
  const auto method = payload->find("method");
  return method != payload->end() && method->is_string() ? method->get<std::string>()
                                                         : std::string();
}

// Always an array: params given as an object, or missing, become an empty one, so a caller has to
// check only the size before indexing.
PageJson requestParams(const PageJson& message) {
  if (!message.is_object()) return PageJson::array();
  const auto payload = message.find("payload");
  if (payload == message.end() || !payload->is_object()) return PageJson::array();
  const auto params = payload->find("params");
  return params != payload->end() && params->is_array() ? *params : PageJson::array();
}

std::string requestOrigin(const PageJson& message) {
  if (!message.is_object()) return {};
  const auto it = message.find("origin");
  return it != message.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string errorResult(const PageJson& message, int code, std::string_view text) {
  // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
  // would throw on it and the page would get no answer.
  return PageJson{{"jsonrpc", "2.0"},
                  {"id", payloadId(message)},
                  {"error", {{"code", code}, {"message", text}}}}
      .dump(-1, ' ', false, PageJson::error_handler_t::replace);
}

std::string resultText(const PageJson& message, const PageJson& result) {
  return PageJson{{"jsonrpc", "2.0"}, {"id", payloadId(message)}, {"result", result}}.dump(
      -1, ' ', false, PageJson::error_handler_t::replace);
}

std::string unsupportedMethodText(std::string_view method) {
  return "The method " + std::string(method) + " does not exist / is not available";
}

bool isLoadableUrl(std::string_view url) {
  const std::string text = lowered(url);
  if (text == "about:blank") return true;
  if (text.rfind("https://", 0) == 0) return !qml::url_host(url).empty();
  if (text.rfind("http://", 0) == 0) return isLoopbackHost(lowered(qml::url_host(url)));
  return false;
}

bool isPageRequestAllowed(std::string_view url) {
  const std::string text = lowered(url);
  if (text.rfind("data:", 0) == 0 || text.rfind("blob:", 0) == 0 || text.rfind("about:", 0) == 0)
    return true;
  if (text.rfind("wss://", 0) == 0) return !qml::url_host(url).empty();
  if (text.rfind("ws://", 0) == 0) return isLoopbackHost(lowered(qml::url_host(url)));
  return isLoadableUrl(url);
}

}  // namespace velkor::browser_section
