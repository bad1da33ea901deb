#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/record_reader.h"
#include "codecs/rpc_error.h"

namespace velkor::codecs {

// The reply of a backend JSON-RPC call, read by the JSON-RPC core for every
// call and by services from task results. `result` is absent when the reply
// had no "result" key; a "result": null is present and holds a null node.
struct RpcResponse {
  std::string jsonrpc;
  std::optional<nlohmann::ordered_json> result;
  std::int64_t id = 0;
  std::optional<RpcError> error;

  friend bool operator==(const RpcResponse&, const RpcResponse&) = default;
};

namespace detail {
inline void readRpcResult(JsonReader& reader, RpcResponse& response) {
  response.result = reader.readJson();
}
}  // namespace detail

template <>
struct RecordFields<RpcResponse> {
  static constexpr std::string_view typeName = "RpcResponse";
  static constexpr std::array<FieldEntry<RpcResponse>, 4> fields{{
      {"jsonrpc", &readMember<&RpcResponse::jsonrpc>},
      {"result", &detail::readRpcResult},
      {"id", &readMember<&RpcResponse::id>},
      {"error", &readMember<&RpcResponse::error>},
  }};
};

// Reads a reply. By default it is strict, as the JSON-RPC core needs: only
// "jsonrpc" (text), "result" (any JSON; objects keep their key order and may
// not repeat a key), "id" (integer) and "error" (null or exactly
// {"code", "message"}); any other key, a wrong kind of value or malformed text
// throws a SerializationError whose what() names the kind, line, column and
// field. A key that does not occur leaves its field empty.
[[nodiscard]] RpcResponse readRpcResponse(std::string_view text, ReaderOptions options = {});

// Any JSON text as a tree (objects keep their order; an integer beyond 64
// bits or a repeated key fails). Throws SerializationError.
[[nodiscard]] nlohmann::ordered_json readJsonValue(std::string_view text);

// {"jsonrpc", "result", "id", "error"} in that order; an absent result and an
// absent error are written null.
[[nodiscard]] nlohmann::ordered_json toJson(const RpcResponse& response);
[[nodiscard]] nlohmann::ordered_json toJson(RpcResponse&& response);

// The compact text of a reply, as a task hands it to the main thread:
// {"jsonrpc":"2.0","result":...,"id":0,"error":null}.
[[nodiscard]] std::string writeRpcResponse(const RpcResponse& response);

}  // namespace velkor::codecs
