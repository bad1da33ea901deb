#pragma once

#include <string>

#include "backend/rpc_core.h"

// The direct road to the backend library: a wrapper writes its arguments as
// texts, calls the binding and wraps the parsed reply. Nothing is caught or
// logged; a reply that is not JSON fails with the reader's error
// (codecs::SerializationError).
namespace velkor::backend {

// An RpcResponse whose result is the reply parsed as one JSON value; jsonrpc
// empty, id 0, no error.
[[nodiscard]] RpcResponse libraryResponse(const std::string& reply);

// Compact JSON text (no blanks, keys in insertion order) of a value handed to
// the library.
[[nodiscard]] std::string compactText(const Json& value);

}  // namespace velkor::backend
