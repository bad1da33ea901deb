#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/record_reader.h"

namespace velkor::codecs {

// The "error" member of a backend reply. Owned by the JSON-RPC core; services
// also read it on its own from the error member of a task result.
struct RpcError {
  std::int64_t code = 0;
  std::string message;

  friend bool operator==(const RpcError&, const RpcError&) = default;
};

template <>
struct RecordFields<RpcError> {
  static constexpr std::string_view typeName = "RpcError";
  static constexpr std::array<FieldEntry<RpcError>, 2> fields{{
      {"code", &readMember<&RpcError::code>},
      {"message", &readMember<&RpcError::message>},
  }};
};

// Reads an error object strictly: only "code" (integer) and "message" (text),
// any other key fails. The text null gives no error. Throws SerializationError.
[[nodiscard]] std::optional<RpcError> readRpcError(std::string_view text);

// {"code", "message"}, or null for no error.
[[nodiscard]] nlohmann::ordered_json toJson(const std::optional<RpcError>& error);
[[nodiscard]] nlohmann::ordered_json toJson(const RpcError& error);

}  // namespace velkor::codecs
