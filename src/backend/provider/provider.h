#pragma once

#include <string>
#include <string_view>

#include "backend/rpc_core.h"

// The web3 provider call: a dapp's request from the browser, answered by the
// backend's provider.
namespace velkor::backend::provider {

// The request type for reads that may carry the user's password.
inline constexpr std::string_view kReadOnlyRequestType = "web3-send-async-read-only";

// "provider_processRequest" [request type, the request text parsed as JSON].
// A "password" inside the request's "payload" is replaced by its hashed form
// whatever the request type, so a clear password never reaches the backend (a
// password that is not a text hashes as the empty text). Throws before
// sending when the text is not JSON (nlohmann's parse error) and, for the
// read-only type, when the request or its "payload" is not a JSON object
// (std::invalid_argument; the message never quotes the request).
[[nodiscard]] RpcResponse providerRequest(const std::string& requestType,
                                          const std::string& request);

}  // namespace velkor::backend::provider
