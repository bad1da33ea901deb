/*
 * Handlers read their arguments through these helpers, which throw ApiError before a wrong value
 * can be used; the typed ones go through param first, so absence is reported before a wrong type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "json_util.h"

// Positional parameters of a JSON-RPC call; a missing or mistyped one is an
// invalid-params error (-32602).
namespace velkor::standin::rpc {

inline constexpr int kInvalidParams = -32602;

// Positions count from 0 here but from 1 in the message. The result refers into params and must
// not outlive it.
[[nodiscard]] inline const Json& param(const Json& params, std::size_t i) {
  if (!params.is_array() || i >= params.size()) {
    throw ApiError("missing parameter " + std::to_string(i + 1), kInvalidParams);
  }
  return params[i];
}
[[nodiscard]] inline std::string textParam(const Json& params, std::size_t i) {
  const Json& p = param(params, i);
  if (!p.is_string())
    throw ApiError("parameter " + std::to_string(i + 1) + " must be a text", kInvalidParams);
  return p.get<std::string>();
}
// Only a JSON integer passes: 3 is accepted, while 3.0 and "3" are refused.
[[nodiscard]] inline std::int64_t intParam(const Json& params, std::size_t i) {
  const Json& p = param(params, i);
  if (!p.is_number_integer())
    throw ApiError("parameter " + std::to_string(i + 1) + " must be an integer", kInvalidParams);
  return p.get<std::int64_t>();
}
[[nodiscard]] inline bool boolParam(const Json& params, std::size_t i) {
  const Json& p = param(params, i);
  if (!p.is_boolean())
    throw ApiError("parameter " + std::to_string(i + 1) + " must be true or false", kInvalidParams);
  return p.get<bool>();
}

}  // namespace velkor::standin::rpc
