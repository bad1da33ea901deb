#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace velkor::browser_section {

using PageJson = nlohmann::ordered_json;

// EIP-1193 error codes the browser answers pages with.
inline constexpr int kUserRejected = 4001;
// What a tab may hold waiting for the person: a page could otherwise keep
// any number of messages of any size after it is gone.
inline constexpr std::size_t kMaxWaitingRequestsPerTab = 10;
inline constexpr std::size_t kMaxWaitingMessageBytes = 64u * 1024u;
inline constexpr int kUnauthorized = 4100;
inline constexpr int kUnsupportedMethod = 4200;
inline constexpr int kChainDisconnected = 4901;
inline constexpr int kUnrecognizedChain = 4902;
// A transaction the wallet refuses for the chain's reason, in the node's
// words ("nonce too low"): "transaction rejected" (EIP-1474), which
// libraries read by those words and do not ask again another way.
inline constexpr int kTransactionRejected = -32003;

// What a page's web3 method needs before it may reach the backend.
enum class MethodNeed {
  Nothing,         // reads of the chain
  Permission,      // the "web3" permission for the origin and account
  Authentication,  // the permission and the user's password
};

[[nodiscard]] MethodNeed methodNeed(std::string_view method);

// The web3 method of a read-only request; empty for any other request.
[[nodiscard]] std::string requestMethod(const PageJson& message);
// The params array of a read-only request's payload; empty when it has none.
[[nodiscard]] PageJson requestParams(const PageJson& message);
// The origin the screens wrote into a request: that of the page the tab
// showed when the page asked. Empty when there is none.
[[nodiscard]] std::string requestOrigin(const PageJson& message);
// The JSON-RPC error answer for a request, answering its payload's id.
[[nodiscard]] std::string errorResult(const PageJson& message, int code, std::string_view text);
// The JSON-RPC answer with a result, answering its payload's id.
[[nodiscard]] std::string resultText(const PageJson& message, const PageJson& result);
// The words of the answer to a method the wallet does not offer, which
// libraries read (code 4200).
[[nodiscard]] std::string unsupportedMethodText(std::string_view method);

// Whether the browser may load the address: https anywhere, http only on
// this machine's loopback, and the blank page.
[[nodiscard]] bool isLoadableUrl(std::string_view url);
// Whether a page may make a request of the address (a frame, an image, a
// style, a script, a fetch, a WebSocket): the rule of isLoadableUrl, with
// wss as https and ws as http, and the addresses that reach no host (data:,
// blob:, about:).
[[nodiscard]] bool isPageRequestAllowed(std::string_view url);

}  // namespace velkor::browser_section
