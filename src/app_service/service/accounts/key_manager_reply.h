#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend/rpc_core.h"

// Reading the replies of the backend's direct calls.
namespace velkor::accounts {

using Json = nlohmann::ordered_json;

// The result of a key-manager call (generate, import, derive, create). The
// library refuses inside its reply ({"error": "..."}): such a reply throws
// RpcException with that text, so a refusal is never taken for an empty key
// set.
[[nodiscard]] Json keyManagerResult(const backend::RpcResponse& response);

// The outcome a reply reports in its "error" member: success only when the
// member is present and the empty text. `error` is the member's text when it
// is a non-empty text, `missingText` when the member is absent, and a text
// naming what was received when it is null or not a text.
struct ErrorMember {
  bool present = false;
  bool ok = false;
  std::string error;
};
[[nodiscard]] ErrorMember readErrorMember(const std::optional<Json>& result,
                                          std::string_view missingText);

// The default text of a reply without "error".
inline constexpr std::string_view kResponseWithoutError = "response doesn't contain \"error\"";

// A short, compact text of a received value for failure texts.
[[nodiscard]] std::string receivedText(const std::optional<Json>& value);

}  // namespace velkor::accounts
