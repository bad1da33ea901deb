#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "codecs/rpc_error.h"

namespace velkor::backend {

// The reply form of the key conversions: an RpcResponse whose result is a text
// (empty when absent) instead of a JSON value.
struct RpcTextResponse {
  std::string jsonrpc;
  std::string result;
  std::int64_t id = 0;
  std::optional<codecs::RpcError> error;

  friend bool operator==(const RpcTextResponse&, const RpcTextResponse&) = default;
};

}  // namespace velkor::backend
