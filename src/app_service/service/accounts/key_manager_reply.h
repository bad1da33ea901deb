#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "backend/rpc_core.h"

// Reading the replies of the backend's direct calls.
namespace velkor::accounts {

using Json = nlohmann::ordered_json;

// The result of a key-manager call (generate, import, derive, create). The
// library refuses inside its reply ({"error": "..."}): such a reply throws
// RpcException with that text, so a refusal is never taken for an empty key
// set.
[[nodiscard]] Json keyManagerResult(const backend::RpcResponse& response);

}  // namespace velkor::accounts
